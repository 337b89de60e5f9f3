#pragma once

namespace brg {

// Asks the kernel to back the next stretch of the process heap (the first
// few hundred megabytes it grows by) with transparent huge pages, where the
// system offers them on request. Loading a large area touches the heap once
// per 4 KiB page otherwise, and on a virtual machine those page faults cost
// several times the parsing itself. Call it first thing in main(), before
// anything large is allocated; it changes nothing but speed and never fails.
void prefer_huge_pages_for_heap();

}  // namespace brg
