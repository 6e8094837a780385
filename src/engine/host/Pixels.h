#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

/// Takes all but small blocks straight from the system and gives them straight back, so that a picture's space goes
/// back as soon as it is freed. Pictures are decoded on one thread and freed on another: in malloc's heaps, the space
/// of those freed stayed with the threads that decoded them, and their heaps grew from one match to the next.
void* TakeFromSystem(size_t bytes);
void GiveToSystem(void* block, size_t bytes) noexcept;

/// Constructs a pixel that is about to be written, by leaving it as it is.
struct Unwritten {};

template <class T>
struct SystemAllocator {
    using value_type = T;

    SystemAllocator() = default;
    template <class Other>
    explicit SystemAllocator(const SystemAllocator<Other>& /*unused*/) noexcept {}

    T* allocate(size_t count) { return static_cast<T*>(TakeFromSystem(count * sizeof(T))); }
    void deallocate(T* block, size_t count) noexcept { GiveToSystem(block, count * sizeof(T)); }
    void construct(T* /*unused*/, Unwritten /*unused*/) noexcept {}
    friend bool operator==(const SystemAllocator&, const SystemAllocator&) = default;
};

/// A picture in memory, with straight alpha.
struct Pixels {
    struct Rgba {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;
    };

    /// Gives clear pixels the colour of a visible neighbour, so that filtering leaves no dark fringe.
    void BleedEdges();
    void MakeGray();
    bool IsOpaque() const;
    /// The largest rectangle about the middle, as found along its rows, in which the picture is opaque, drawn with
    /// filtering: in fractions of its size from its top left. Empty if the middle is not opaque.
    Rect OpaqueMiddle() const;

    /// Holds `count` pixels, to be written before they are read: a decoder writes each of a picture's pixels, so
    /// filling them with clear ones first would only write them twice.
    void HoldUnwritten(size_t count);

    int width = 0;
    int height = 0;
    std::vector<Rgba, SystemAllocator<Rgba>> data;
};

/// A picture file's pixels, halved `level` times.
struct Picture {
    /// A JPEG can be reduced while it is decoded by up to eight times.
    static constexpr int MAX_LEVEL = 3;

    Pixels pixels;
    int level = 0;
    int fullWidth = 0;
    /// Whether the clear pixels' edges are bled already, as `Pixels::BleedEdges` bleeds them.
    bool isBled = false;
    /// Whether every pixel is opaque by the file's kind, as a JPEG's are, so that none need be looked at.
    bool hasNoAlpha = false;

    /// Decodes a PNG or a JPEG at the level that `levelFor` picks from its full size, `MAX_LEVEL` at most. Then, before
    /// any pixels are held, `beforeHolding` is told the most bytes that the decoding will hold, so that it may wait
    /// for room for them. Each pixel is the mean of a square, in which clear ones do not count for the colour; a JPEG
    /// is reduced while it is decoded, in a fraction of the time, and a PNG once its rows are inflated. Throws
    /// std::runtime_error when it is no picture.
    static Picture Decode(std::string_view file, const std::function<int(int fullWidth, int fullHeight)>& levelFor,
                          const std::function<void(size_t bytes)>& beforeHolding = {});

    /// The size of a picture `level` times halved, as `Decode` reduces it: each side rounded up.
    static Vec2i SizeAt(Vec2i fullSize, int level);
    /// Reads a copy of a picture at a level from 1 to `MAX_LEVEL`, of the kind that the baker stores beside the
    /// picture's file so that a smaller window need not inflate all of it: one zstd frame of the pixels that `Decode`
    /// gives at that level with their edges bled, row by row, four bytes each. The same pixels, in a fraction of the
    /// time and of the memory touched, and bled. `beforeHolding` as for `Decode`. Throws std::runtime_error when it is
    /// not such a copy.
    static Picture DecodeLevel(std::string_view file, Vec2i fullSize, int level,
                               const std::function<void(size_t bytes)>& beforeHolding = {});
};
