// Which page of the main page control shows each section of the section tree, in either view.
#pragma once

namespace navigation
{

inline constexpr int SectionCount = 6; // nodes "10 ..." to "60 ..." of the tree

// Page index for a tree node (0..5); -1 for no node.
int pageForNode(int node, bool perRowView);

} // namespace navigation
