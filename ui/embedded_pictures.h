#pragma once

#include <cstdint>
#include <span>

// The window's pictures and icon at their usual density, decoded when the
// program is built (tools/embed_pictures): premultiplied ARGB32 pixels, row
// after row.
struct EmbeddedPicture {
    const char16_t* path; // the resource path of its PNG file, which stays beside it
    int width;
    int height;
    const std::uint32_t* pixels;
};

std::span<const EmbeddedPicture> embeddedPictures();
