/*
 * Test data for the area readers: one area of two mobiles, eight objects, three rooms, eleven
 * resets, one shop and one special, written in two texts so that the documents read from each can
 * be compared. kLaneOlc opens with an #AREADATA block of keyed lines closed by End, and it gives
 * the mobiles trigger lines that name programs 9800 to 9802, whose code follows in #MOBPROGS.
 * kLaneClassic opens with #AREA and has neither the triggers nor the programs.
 */
#pragma once

// A small area in both forms of ROM 2.4: the OLC form exactly as the OLC
// server's own saver writes it, and the classic form it was saved from
// (without the three programs, which the classic form cannot hold).

#include <string>

namespace brg {

// Each reset here ends in free text after its arguments. The resets run doors first, then the
// fountain, then the baker's group. Other things that differ from the classic text: room flags are
// written as numbers here (12, 8) and as letters there, and the torch's and jacket's values are
// written in letters here and in digits there. The ring's two applies come in the opposite order.
// The bakery's M and H rates share one line. The mobiles' offense-through-vulnerability and last
// lines carry letter flags where the classic text has zeros.
inline const std::string kLaneOlc = R"are(#AREADATA
Name Little Lane~
Builders None~
VNUMs 9800 9809
Credits { 1 10} QuickMUD Little Lane~
Security 9
End



#MOBILES
#9800
baker~
the baker~
The baker looks at you calmly, wiping flour from his face with one hand.
~
A fat, nice looking baker.  But you can see that he has many scars on his
body.
~
human~
ABV 0 900 0
23 0 1d1+999 1d1+99 1d8+20 beating
-15 -15 -15 -15
CDF ABCD 0 0
stand stand male 500
AHMV ABCDEFGHIJK medium unknown
M SPEECH 9801 fine day~
M GRALL 9800 100~
#9801
fido dog~
the beastly fido~
A beastly fido is here.
~
Fido is a small dog that has a foul smell and pieces of rotted meat hanging
around its teeth.
~
fido~
AFGHU 0 -200 0
0 0 1d6+4 1d1+99 1d4+0 bite
10 10 10 10
FR 0 0 C
stand stand either 0
ABGV ACDEFHJKQV small unknown
M RANDOM 9802 10~
#0



#OBJECTS
#9800
bottle beer~
a bottle of beer~
A beer bottle has been left here.~
glass~
drink 0 A
16 16 'beer' 0 0
0 10 5 P
#9801
torch~
a torch~
A large torch.~
wood~
light 0 A
0 0 BEF 0 0
0 30 4 G
#9802
bag~
a bag~
A small bag.~
leather~
container 0 A
50 0 0 5 100
0 10 9 G
#9803
key brass~
a brass key~
A brass key has been left here.~
brass~
key 0 A
0 0 0 0 0
0 10 0 G
E
key brass~
The brass key is small and looks like it fits a very complicated lock.
~
#9804
scroll identify~
a scroll of identify~
A scroll has carelessly been left here.~
vellum~
scroll G AO
12 'identify' '' '' ''
7 10 890 P
#9805
jacket scale mail~
a scale mail jacket~
A scale mail jacket is lying on the ground.~
steel~
armor 0 AD
AB C C 0 B
5 160 850 G
#9806
fountain water~
a fountain~
A small white fountain gushes forth here.~
marble~
fountain 0 0
0 0 'water' 0 0
0 0 0 G
E
fountain~
It is very nice.  Made from fine white marble.
~
#9807
ring protection~
a ring of protection~
An enchanted ring of protection sits on the floor.~
silver~
treasure G AB
0 0 0 0 0
8 10 640 P
A
17 -2
A
20 -1
E
ring~
It's a silver ring set with a gleaming moonstone.
~
#0



#ROOMS
#9800
Little Lane~
A narrow lane runs between low cottages.  A white fountain gushes in the
middle of the lane.  A heavy oak door leads east into a bakery, and a
gap in a hedge leads north to a yard.
~
0 12 1
E
fountain~
It is very nice.  Made from fine white marble.
~
D0
You see a small yard.
~
~
0 0 9802
D1
You see the door of the bakery.
~
door oak~
2 9803 9801
S
#9801
The Bakery~
You are standing inside the small bakery.  A sweet scent of Danish and
fine bread fills the room.
~
0 8 0
D3
You see the lane.
~
door oak~
2 9803 9800
M 120 H 150
S
#9802
A Small Yard~
A small yard behind a hedge.  The lane is back to the south.
~
0 0 2
D2
You see the lane.
~
~
0 0 9800
S
#0



#SPECIALS
M 9801 spec_fido
S



#RESETS
D 0 9800 1 2
D 0 9801 3 2
O 0 9806 0 9800 A fountain loaded to Little Lane
M 0 9800 1 9801 1 Load the baker
G 0 9800 0 A bottle of beer is given to the baker
E 0 9805 0 5 A scale mail jacket is loaded on the body of the baker
G 0 9804 0 A scroll of identify is given to the baker
E 0 9807 0 1 A ring of protection is loaded on the left finger of the baker
O 0 9802 0 9802 A bag loaded to A Small Yard
P 0 9803 1 9802 1 A brass key put inside a brass key
M 0 9801 2 9802 1 Load the beastly fido
S



#SHOPS
9800 19 17 0 0 0 120 80 6 22
0



#MOBPROGS
#9800
if isimmort $n
  say Greetings, master $N!
else
  say Hello! How may I serve you?
endif
~
#9801
say Indeed it is, $n.
smile $n
~
#9802
mob echo The beastly fido sniffs at a crack in the hedge.
~
#0

#$
)are";

// The classic text gives the file name, name, credits and vnum range on separate lines after #AREA
// and separates sections by one blank line instead of three. Its resets list the baker's group
// first and the two doors last, and they mark comments with a tab and '*'. Their G, E and P lines
// carry 1 as the first argument, and several counts are not zero as they are in the OLC text; for
// example, the beer's G ends in 10 where the OLC text has 0. #SPECIALS comes after #SHOPS here but
// before #RESETS in the OLC text.
inline const std::string kLaneClassic = R"are(#AREA
lane.are~
Little Lane~
{ 1 10} QuickMUD Little Lane~
9800 9809

#MOBILES
#9800
baker~
the baker~
The baker looks at you calmly, wiping flour from his face with one hand.
~
A fat, nice looking baker.  But you can see that he has many scars on his
body.
~
human~
ABV 0 900 0
23 0 1d1+999 1d1+99 1d8+20 beating
-15 -15 -15 -15
CDF ABCD 0 0
stand stand male 500
0 0 medium 0
#9801
fido dog~
the beastly fido~
A beastly fido is here.
~
Fido is a small dog that has a foul smell and pieces of rotted meat hanging
around its teeth.
~
fido~
AFGHU 0 -200 0
0 0 1d6+4 1d1+99 1d4+0 bite
10 10 10 10
0 0 0 0
stand stand either 0
0 0 small 0
#0

#OBJECTS
#9800
bottle beer~
a bottle of beer~
A beer bottle has been left here.~
glass~
drink 0 A
16 16 'beer' 0 0
0 10 5 P
#9801
torch~
a torch~
A large torch.~
wood~
light 0 A
0 0 50 0 0
0 30 4 G
#9802
bag~
a bag~
A small bag.~
leather~
container 0 A
50 0 0 5 100
0 10 9 G
#9803
key brass~
a brass key~
A brass key has been left here.~
brass~
key 0 A
0 0 0 0 0
0 10 0 G
E
key brass~
The brass key is small and looks like it fits a very complicated lock.
~
#9804
scroll identify~
a scroll of identify~
A scroll has carelessly been left here.~
vellum~
scroll G AO
12 'identify' '' '' ''
7 10 890 P
#9805
jacket scale mail~
a scale mail jacket~
A scale mail jacket is lying on the ground.~
steel~
armor 0 AD
3 4 4 0 2
5 160 850 G
#9806
fountain water~
a fountain~
A small white fountain gushes forth here.~
marble~
fountain 0 0
0 0 'water' 0 0
0 0 0 G
E
fountain~
It is very nice.  Made from fine white marble.
~
#9807
ring protection~
a ring of protection~
An enchanted ring of protection sits on the floor.~
silver~
treasure G AB
0 0 0 0 0
8 10 640 P
A
20 -1
A
17 -2
E
ring~
It's a silver ring set with a gleaming moonstone.
~
#0

#ROOMS
#9800
Little Lane~
A narrow lane runs between low cottages.  A white fountain gushes in the
middle of the lane.  A heavy oak door leads east into a bakery, and a
gap in a hedge leads north to a yard.
~
0 CD 1
E
fountain~
It is very nice.  Made from fine white marble.
~
D0
You see a small yard.
~
~
0 0 9802
D1
You see the door of the bakery.
~
door oak~
2 9803 9801
S
#9801
The Bakery~
You are standing inside the small bakery.  A sweet scent of Danish and
fine bread fills the room.
~
0 D 0
D3
You see the lane.
~
door oak~
2 9803 9800
H 150
M 120
S
#9802
A Small Yard~
A small yard behind a hedge.  The lane is back to the south.
~
0 0 2
D2
You see the lane.
~
~
0 0 9800
S
#0

#RESETS
M 0 9800 1 9801 1	* the baker
G 1 9800 10	*   a bottle of beer
E 1 9805 1 5	*   a scale mail jacket (body)
G 1 9804 1	*   a scroll of identify
E 1 9807 1 1	*   a ring of protection (finger)
O 0 9806 1 9800	* a fountain
O 0 9802 1 9802	* a bag
P 1 9803 1 9802 1	*   a brass key
M 0 9801 2 9802 1	* the beastly fido
D 0 9800 1 2	* the oak door, locked
D 0 9801 3 2	* the oak door, locked
S

#SHOPS
9800 19 17 0 0 0 120 80 6 22	* the baker
0

#SPECIALS
M 9801 spec_fido	* the beastly fido
S

#$
)are";

}  // namespace brg
