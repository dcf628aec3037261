#include "editor/Navigation.h"

#include <array>

namespace navigation
{

namespace
{

struct NodePages {
    int tableView;
    int perRowView;
};

// Lines and reports have a table page and a per-row page; the other sections one page each.
constexpr std::array<NodePages, SectionCount> Pages{{
    {0, 0}, // object data
    {1, 5}, // supervised lines
    {2, 6}, // technical reports
    {3, 3}, // GPRS path
    {4, 4}, // SMS path
    {7, 7}, // service
}};

} // namespace

int pageForNode(int node, bool perRowView)
{
    if (node < 0 || node >= SectionCount) return -1;
    const NodePages& pages = Pages[static_cast<std::size_t>(node)];
    return perRowView ? pages.perRowView : pages.tableView;
}

} // namespace navigation
