#pragma once

#include <string>
#include <vector>

#include "core/model/reset.h"

namespace brg {
class TAreaDocument;
class TObject;
}  // namespace brg

namespace brg::app {

// The lines of what the area's 'P' resets put into a container, in file
// order: each object's own line, "#%d" for an object not in the area.
std::vector<std::string> container_contents(const TAreaDocument& doc, int container_vnum);

// The 'P' reset that puts an object into a container, its comment made of
// the object's short description and the container's keywords ("a sword
// to container bag").
TReset container_reset(const TAreaDocument& doc, int object_vnum, const TObject& container);

// Appends that reset to the document at once, as one edit step; returns
// the new line of the contents.
std::string add_to_container(TAreaDocument& doc, int object_vnum, const TObject& container);

}  // namespace brg::app
