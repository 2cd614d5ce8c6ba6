/*
 * Lines visible children up inside the group's own box. Refresh carries one running position per
 * axis through the helpers: StartOf sets it, PlaceOn turns it into a child's leading edge, and
 * Advance derives the next position from that edge. Both axes step after each child, so with
 * alignment 0 on both the children run diagonally, while centring one axis gives a row or a
 * column.
 */
#include "toolkit/group.hpp"

namespace toolkit {

namespace {

// One axis: where the first child goes, by alignment and the group's size.
int StartOf(int align, float size) {
    return align == 1 ? int(size / 2) : align == 2 ? int(size) : 0;
}

// The child's leading edge for its alignment.
int PlaceOn(int align, int at, float child_size) {
    if (align == 1) return int(float(at) - child_size / 2);
    if (align == 2) return int(float(at) - child_size);
    return at;
}

// Where the next child goes after this one.
int Advance(int align, int placed, float child_size, int gap, float size) {
    // With size 200 and gap 5, children 50 wide start at 0 and 55 under alignment 0; under
    // alignment 2 the first is placed at 150 and leaves 145 as the next one's far edge.
    if (align == 0) return int(float(placed) + child_size + float(gap));
    // Each centred child starts from the middle again, so the gap plays no part.
    if (align == 1) return int(size / 2);
    return placed - gap;
}

}  // namespace

zim_TGroup* zim_TGroup::Create(std::string_view name, int x, int y, int w, int h, int x_align, int y_align,
                               zim_TGadget* parent) {
    zim_TGroup* group = NewGadget<zim_TGroup>();
    group->PopulateGadget(name, x, y, w, h, parent);
    group->gXAlign = x_align;
    group->gYAlign = y_align;
    group->gRenderBoundaries = 0;
    group->SetChildEvents(1);
    return group;
}

zim_TGroup* zim_CreateGroup(std::string_view name, int x, int y, int w, int h, int x_align, int y_align,
                            zim_TGadget* parent) {
    if (name.empty()) return nullptr;
    return zim_TGroup::Create(name, x, y, w, h, x_align, y_align, parent);
}

int zim_TGroup::SetAlign(int x_align, int y_align) {
    gXAlign = x_align;
    gYAlign = y_align;
    return 0;
}

int zim_TGroup::SetGap(int x_gap, int y_gap) {
    gXGap = x_gap;
    gYGap = y_gap;
    return 0;
}

int zim_TGroup::Render(float x, float y) {
    if (gHidden) return 0;
    return zim_TGadget::Render(x, y);
}

int zim_TGroup::Refresh() {
    int x = StartOf(gXAlign, gW), y = StartOf(gYAlign, gH);
    // Works on a copy, so the loop stays valid if moving a child alters gChildren.
    const std::vector<zim_TGadget*> children = gChildren;
    for (zim_TGadget* child : children) {
        // A hidden child takes up neither space nor gap.
        if (child->gHidden) continue;
        x = PlaceOn(gXAlign, x, child->gW);
        y = PlaceOn(gYAlign, y, child->gH);
        child->SetTopLeft(float(x), float(y));
        x = Advance(gXAlign, x, child->gW, gXGap, gW);
        y = Advance(gYAlign, y, child->gH, gYGap, gH);
    }
    return 0;
}

}  // namespace toolkit
