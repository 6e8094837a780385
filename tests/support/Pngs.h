#pragma once

#include <string>
#include <vector>

#include <png.h>

#include "engine/host/Pixels.h"

/// A PNG file of the pixels, row by row, written by libpng as the baker writes them.
inline std::string EncodePng(int width, int height, const std::vector<Pixels::Rgba>& pixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::string file(size, '\0');
    png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr);
    return file;
}
