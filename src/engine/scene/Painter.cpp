/*
 * Turns rectangles, glyphs and sprites into coloured triangles, gathered in a DrawList as batches
 * of one material each. The drawing calls end in Quad, which transforms the rectangle to window
 * pixels, picks or starts the batch, cuts the polygon to the clip and passes it through EmitSoft,
 * for the fades, to Emit. EndLayered finds a batch's indices by adding up the counts of those
 * before it, so batches and indices must stay in the same order. DrawOrder works out a sequence
 * for drawing and leaves the list as it is.
 */
#include "engine/scene/Painter.h"

#include <tuple>
#include <utility>

#include "engine/assets/Asset.h"

using Vertex = DrawList::Vertex;

/// A convex polygon in window pixels. A quad gains at most one corner from each of the eight cuts that it can get.
struct Painter::Polygon {
    std::array<Vertex, 12> corners;
    int count = 0;

    void Add(const Vertex& corner) {
        if (count < Count(corners)) corners[count++] = corner;
    }

    /// The part whose coordinate along `axis` lies between `low` and `high`.
    Polygon Between(int axis, float low, float high) const { return Cut(axis, low, 1).Cut(axis, high, -1); }

    // Walks around the edges, keeps the corners on the wanted side and adds one where an edge
    // crosses the limit. `side` is 1 to keep what lies above the limit and -1 to keep what lies
    // below.
    Polygon Cut(int axis, float limit, float side) const {
        Polygon kept;
        for (int i = 0; i < count; ++i) {
            const Vertex& from = corners[i];
            const Vertex& to = corners[(i + 1) % count];
            const float fromDepth = (from.position[axis] - limit) * side;
            const float toDepth = (to.position[axis] - limit) * side;
            if (fromDepth >= 0) kept.Add(from);
            if (fromDepth * toDepth >= 0) continue;
            // The depths have opposite signs here, so the divisor is not zero. From 4 to 16 with
            // the limit 10 and side 1 they are -6 and 6, which gives 0.5.
            const float t = fromDepth / (fromDepth - toDepth);
            kept.Add({Lerp(from.position, to.position, t), Lerp(from.color, to.color, t), Lerp(from.uv, to.uv, t)});
        }
        return kept;
    }
};

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    expected.clear();
    backdropBatches = 0;
}

// Gathers batches of the same way into groups, unless one would have to slip below something that
// it overlaps. With the ways 0, 1, 0, the third batch joins the first if it lies clear of the
// second, giving the (group, batch) pairs (0,0), (0,2), (1,1); otherwise it opens group 2. `ways`
// is indexed by batch.
std::vector<std::pair<int, int>> DrawList::DrawOrder(int firstShown, std::span<const int> ways) const {
    struct Group {
        int way;
        /// Around all of its batches, which spares looking at each of them when something lies elsewhere.
        Rect bounds;
        int lastBatch;
    };
    std::vector<Group> groups;
    // The batch before each in its group.
    std::vector<int> previous(batches.size(), -1);
    const auto overlaps = [&](const Group& group, const Rect& bounds) {
        if (group.bounds.Intersect(bounds).IsEmpty()) return false;
        for (int batch = group.lastBatch; batch >= 0; batch = previous[batch]) {
            if (!batches[batch].bounds.Intersect(bounds).IsEmpty()) return true;
        }
        return false;
    };
    std::vector<std::pair<int, int>> order;
    for (int i = 0; i < Count(batches); ++i) {
        const Batch& batch = batches[i];
        // The backdrop stays in: with 2 backdrop batches and `firstShown` at 5, batches 2 to 4 are
        // left out.
        if (batch.indexCount == 0 || (i >= backdropBatches && i < firstShown)) continue;
        // The search runs from the newest group down and stops at one of the same way, or at one
        // that the batch must stay above.
        int group = Count(groups) - 1;
        while (group >= 0 && groups[group].way != ways[i] && !overlaps(groups[group], batch.bounds)) --group;
        if (group >= 0 && groups[group].way == ways[i]) {
            previous[i] = std::exchange(groups[group].lastBatch, i);
            groups[group].bounds = groups[group].bounds.Union(batch.bounds);
        } else {
            group = Count(groups);
            groups.push_back({ways[i], batch.bounds, i});
        }
        order.emplace_back(group, i);
    }
    std::ranges::sort(order);
    return order;
}

// Nothing may be drawn between this call and the first NextLayered, as EndLayered takes the index
// count noted here for the start of the first thing's indices.
void Painter::BeginLayered() {
    layeredStarts.clear();
    layeredIndices = list.indices.size();
}

void Painter::NextLayered() {
    layeredStarts.push_back(Count(list.batches));
    // Without the break, the first quad of a thing could join the last batch of the thing before,
    // and the two could not be sorted apart.
    breaksBatch = true;
}

void Painter::EndLayered() {
    if (layeredStarts.empty()) return;
    const int first = layeredStarts.front();
    const int end = Count(list.batches);
    layeredStarts.push_back(end);
    // Each batch by its place in its thing; within a layer, those alike together, in the order in which each kind
    // first comes; then by the thing's place.
    struct Layered {
        int layer;
        int kind;
        int batch;
    };
    std::vector<Layered> layers;
    std::vector<std::pair<int, DrawList::Material>> kinds;
    for (size_t thing = 0; thing + 1 < layeredStarts.size(); ++thing) {
        for (int batch = layeredStarts[thing]; batch < layeredStarts[thing + 1]; ++batch) {
            const int layer = batch - layeredStarts[thing];
            const std::pair<int, DrawList::Material> kind{layer, list.batches[batch].material};
            auto found = std::ranges::find(kinds, kind);
            if (found == kinds.end()) found = kinds.insert(kinds.end(), kind);
            layers.push_back({layer, static_cast<int>(found - kinds.begin()), batch});
        }
    }
    // Three things, each an icon batch and then a text batch, with the icons A, A and B and the
    // texts alike, turn from 0, 1, 2, 3, 4, 5 into 0, 2, 4, 1, 3, 5.
    std::ranges::sort(layers, {},
                      [](const Layered& layered) { return std::tuple(layered.layer, layered.kind, layered.batch); });
    std::vector<int> indexStarts;
    for (int batch = first, at = static_cast<int>(layeredIndices); batch < end; ++batch) {
        indexStarts.push_back(at);
        at += list.batches[batch].indexCount;
    }
    // A copy, because the loop below overwrites the list's batches while it still needs the old
    // ones.
    const std::vector<DrawList::Batch> batches(list.batches.begin() + first, list.batches.end());
    std::vector<int> indices;
    indices.reserve(list.indices.size() - layeredIndices);
    for (int i = 0; const auto& [layer, kind, batch] : layers) {
        list.batches[first + i++] = batches[batch - first];
        const auto from = list.indices.begin() + indexStarts[batch - first];
        indices.insert(indices.end(), from, from + batches[batch - first].indexCount);
    }
    std::ranges::copy(indices, list.indices.begin() + static_cast<std::ptrdiff_t>(layeredIndices));
    layeredStarts.clear();
    breaksBatch = true;
}

void Painter::Fill(const Rect& rect, const Gradient& tint) {
    Quad({}, rect, WHOLE, tint);
}

void Painter::DrawGlyph(const Rect& rect, const Rect& uv, const Gradient& tint) {
    Quad({.isGlyphs = true}, rect, uv, tint);
}

void Painter::DrawPart(const Sprite& sprite, const Rect& rect, const Rect& uv, const Gradient& tint) {
    // Quad turns the tint grey; the flag in the material also keeps grey and coloured uses of a
    // sprite in separate batches.
    Quad({.sprite = &sprite, .isGray = state.isGray}, rect, uv, tint);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, const Gradient& tint) {
    if (rect.IsEmpty()) return;
    if (!sprite.IsSliced()) return DrawPart(sprite, rect, WHOLE, tint);

    // Borders that do not fit shrink, both ways alike, so that corners stay round.
    const Insets& slice = sprite.slice;
    float fit = 1;
    for (const int axis : {0, 1}) {
        // Borders that total 40 across a width of 30 give 0.75, which leaves the middle column no
        // width.
        if (slice.Total()[axis] > rect.size[axis]) fit = std::min(fit, rect.size[axis] / slice.Total()[axis]);
    }
    const Vec2 max = rect.Max();
    const float xs[] = {rect.min.x, rect.min.x + slice.left * fit, max.x - slice.right * fit, max.x};
    // Rows run from the top down, since v grows downwards while y grows upwards.
    const float ys[] = {max.y, max.y - slice.top * fit, rect.min.y + slice.bottom * fit, rect.min.y};
    const float us[] = {0, slice.left / sprite.size.x, 1 - slice.right / sprite.size.x, 1};
    const float vs[] = {0, slice.top / sprite.size.y, 1 - slice.bottom / sprite.size.y, 1};
    const auto colorAt = [&](float y) { return Lerp(tint.top, tint.bottom, (max.y - y) / rect.size.y); };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && sprite.isHollow) continue;
            DrawPart(sprite, Rect::Between({xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}),
                     Rect::Between({us[column], vs[row]}, {us[column + 1], vs[row + 1]}),
                     {colorAt(ys[row]), colorAt(ys[row + 1])});
        }
    }
}

void Painter::Cover(const Sprite& sprite, const Rect& rect, const Gradient& tint, Vec2 focus) {
    if (rect.IsEmpty()) return;
    // The larger ratio fills the rectangle and crops what is left over. A sprite of 200 by 100 in
    // a square of 100 gets the scale 1 and shows 0.5 of its width; with a focus of 0.5 across,
    // that part starts at 0.25.
    const float scale = std::max(rect.size.x / sprite.size.x, rect.size.y / sprite.size.y);
    const Vec2 shown{rect.size.x / (sprite.size.x * scale), rect.size.y / (sprite.size.y * scale)};
    DrawPart(sprite, rect, {(Vec2{1, 1} - shown) * Vec2{focus.x, 1 - focus.y}, shown}, tint);
}

void Painter::BeginCanvas(const Transform& toWindow, const Rect& canvas) {
    state.transform = toWindow;
    state.clip = list.canvas = canvas;
    list.backdropBatches = Count(list.batches);
    // The empty batch keeps the first quad of the canvas from joining the last batch of the
    // backdrop. DrawOrder passes over it if it stays empty.
    list.batches.emplace_back();
}

void Painter::Clip(const Rect& rect, Vec2 softness) {
    const Rect bounds = state.transform.Bounds(rect);
    // Hard clips add up, whereas a soft edge replaces the one set before.
    state.clip = state.clip.Intersect(bounds);
    if (softness == Vec2()) return;
    state.softClip = bounds;
    // At most half the size, so that the fades from both sides meet in the middle: 30 pixels on a
    // width of 40 become 20.
    for (const int axis : {0, 1})
        state.softness[axis] = std::min(softness[axis] * PixelsPerUnit(), bounds.size[axis] / 2);
}

float Painter::PixelsAcross(float unitsAcross) const {
    return unitsAcross * std::max(state.transform.xAxis.Length(), PixelsPerUnit());
}

void Painter::Expect(const Sprite& sprite, float unitsAcross) {
    list.expected.push_back({{.sprite = &sprite, .isGray = state.isGray}, PixelsAcross(unitsAcross)});
}

void Painter::Quad(DrawList::Material material, const Rect& rect, const Rect& uv, const Gradient& tint) {
    if (rect.IsEmpty() || (tint.top.a <= 0 && tint.bottom.a <= 0)) return;
    const Rect bounds = state.transform.Bounds(rect);
    const Rect visible = bounds.Intersect(state.clip);
    // Leaving before the batch is chosen saves a pending break for the next quad that is really
    // drawn.
    if (visible.IsEmpty()) return;

    material.isAdditive = state.isAdditive;
    if (list.batches.empty() || std::exchange(breaksBatch, false) || list.batches.back().material != material)
        list.batches.push_back({material});
    if (material.sprite && uv.size.x > 0) {
        // The width that the whole sprite would have: 50 units that show a quarter of it stand for
        // 200. A sliced sprite counts with its own width, since its borders are not stretched with
        // the rectangle.
        const float unitsAcross = material.sprite->IsSliced() ? material.sprite->size.x : rect.size.x / uv.size.x;
        float& pixelsAcross = list.batches.back().pixelsAcross;
        pixelsAcross = std::max(pixelsAcross, PixelsAcross(unitsAcross));
    }

    // This looks at the tint, the opacity and the fades alone; the sprite itself may still have
    // transparent parts.
    const bool isSolid = state.alpha * std::min(tint.top.a, tint.bottom.a) >= 1 && state.softness == Vec2();
    if (isSolid && state.transform.xAxis.y == 0 && (list.canvas.size - visible.size).Length() < 0.5f) {
        list.batches.back().coversCanvas = !state.isAdditive;
    }

    Polygon polygon;
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        Color color = corner.y == 0 ? tint.bottom : tint.top;
        if (state.isGray) color = color.Gray();
        polygon.Add({state.transform * rect.At(corner), color.WithAlpha(color.a * state.alpha),
                     uv.At({corner.x, 1 - corner.y})});
    }
    for (const int axis : {0, 1}) {
        const float low = state.clip.min[axis];
        const float high = state.clip.Max()[axis];
        if (bounds.min[axis] < low || bounds.Max()[axis] > high) polygon = polygon.Between(axis, low, high);
    }
    const bool isUpright = state.transform.xAxis.y == 0 && state.transform.yAxis.x == 0;
    DrawList::Batch& batch = list.batches.back();
    // Keeps the largest such area of the batch, with the part of the texture shown there. It has
    // to follow the cuts above, so that the uv belong to `visible` and not to the whole quad.
    if (isSolid && isUpright && !state.isAdditive &&
        visible.size.x * visible.size.y > batch.solid.size.x * batch.solid.size.y) {
        Rect place{polygon.corners[0].uv, {}};
        for (int i = 1; i < polygon.count; ++i) place = place.Union({polygon.corners[i].uv, {}});
        batch.solid = visible;
        batch.solidUv = place;
    }
    EmitSoft(polygon, 0);
}

/// Splits the polygon where a fade begins, so that the fade is linear across each piece.
void Painter::EmitSoft(const Polygon& polygon, int axis) {
    if (axis > 1) return Emit(polygon);
    const float softness = state.softness[axis];
    if (softness <= 0) return EmitSoft(polygon, axis + 1);

    const float low = state.softClip.min[axis];
    const float high = state.softClip.Max()[axis];
    // An area from 0 to 100 with a softness of 20 gives the edges 0, 20, 80 and 100: alpha rises
    // from 0 to 1 in the first band and falls again in the last. Where both axes fade, the factors
    // multiply.
    const float edges[] = {low, low + softness, high - softness, high};
    for (int band = 0; band < 3; ++band) {
        Polygon piece = polygon.Between(axis, edges[band], edges[band + 1]);
        for (int i = 0; i < piece.count; ++i) {
            const float at = piece.corners[i].position[axis];
            piece.corners[i].color.a *= Clamp01(std::min(at - low, high - at) / softness);
        }
        EmitSoft(piece, axis + 1);
    }
}

void Painter::Emit(const Polygon& polygon) {
    if (polygon.count < 3) return;
    DrawList::Batch& batch = list.batches.back();
    Rect bounds{polygon.corners[0].position, {}};
    for (int i = 1; i < polygon.count; ++i) bounds = bounds.Union({polygon.corners[i].position, {}});
    // A batch without indices has no area yet; joining its initial bounds would stretch what
    // DrawOrder tests for overlap.
    batch.bounds = batch.indexCount > 0 ? batch.bounds.Union(bounds) : bounds;
    const int first = Count(list.vertices);
    list.vertices.insert(list.vertices.end(), polygon.corners.begin(), polygon.corners.begin() + polygon.count);
    // A fan around the first corner, which works because the polygon is convex: five corners give
    // (0,1,2), (0,2,3) and (0,3,4), nine indices in all.
    for (int i = 1; i + 1 < polygon.count; ++i)
        list.indices.insert(list.indices.end(), {first, first + i, first + i + 1});
    batch.indexCount += 3 * (polygon.count - 2);
}
