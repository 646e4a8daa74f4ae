// Users' pictures: a figure on a gradient whose colours follow from the id.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// The library's header needs FILE and size_t declared before it.
#include <jpeglib.h>

#include "service/frame/site.h"
#include "service/routes/features.h"

namespace zorvic::service {
namespace {

constexpr int kSide = 200;
constexpr int kChannels = 3;
constexpr int kQuality = 92;
constexpr double kFigureOpacity = 0.92;

using Rgb = std::array<double, kChannels>;
// Colours at the upper left and the lower right corner, with channels from 0 to 255.
struct Gradient {
    Rgb from;
    Rgb to;
};
constexpr Gradient kGradients[] = {
    {{255, 183, 94}, {237, 110, 80}},  {{129, 212, 120}, {38, 160, 130}}, {{186, 150, 240}, {110, 95, 210}},
    {{104, 200, 245}, {42, 125, 215}}, {{255, 150, 175}, {222, 80, 130}}, {{95, 220, 205}, {30, 150, 180}},
    {{250, 210, 90}, {235, 150, 40}},
};

struct Disc {
    double x;
    double y;
    double radius;

    // How much of a pixel the disc covers: 1 inside, 0 outside and a fraction along the last pixel
    // of the radius, which smooths the edge. For kHead the pixel (125, 102) is about 34.66 from
    // the centre, so it gets about 0.34.
    double coverage(int column, int row) const {
        return std::clamp(radius - std::hypot(column - x, row - y), 0.0, 1.0);
    }
};
// The head ends at row 113 and the shoulders begin at row 124, which leaves a gap for the neck.
constexpr Disc kHead{100, 78, 35};
constexpr Disc kShoulders{100, 192, 68};
// The shoulders stop short of the edge, or on a white page they would look like a bite out of the round picture.
constexpr Disc kFrame{100, 100, 88};

// Writes kSide * kChannels samples, so the buffer must hold that many. Multiplying by the frame
// clips the shoulders, and taking the maximum joins them to the head without adding up where they
// meet. In the first gradient, blue at row 78, column 100 is 94 - 14 * 0.445 = 87.77, and 0.92 of
// the way to white makes it 241.
void paintRow(const Gradient& gradient, int row, JSAMPLE* pixels) {
    for (int column = 0; column < kSide; ++column) {
        const double along = (row + column) / (2.0 * kSide);
        const double shoulders = kShoulders.coverage(column, row) * kFrame.coverage(column, row);
        const double figure = kFigureOpacity * std::max(kHead.coverage(column, row), shoulders);
        for (size_t channel = 0; channel < kChannels; ++channel) {
            const double ground = std::lerp(gradient.from[channel], gradient.to[channel], along);
            *pixels++ = static_cast<JSAMPLE>(std::lerp(ground, double{MAXJSAMPLE}, figure));
        }
    }
}

std::string paintJpeg(const Gradient& gradient) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before the compressor is created, since creation can
    // already report errors.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, the library allocates one with malloc and leaves it to the caller,
    // hence the free below. Pointer and size are final only after jpeg_finish_compress.
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = jpeg.image_height = kSide;
    jpeg.input_components = kChannels;
    jpeg.in_color_space = JCS_RGB;
    // The defaults depend on the colour space, so that is set before. They also reset the quality,
    // so that is set after.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kQuality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    for (int row = 0; row < kSide; ++row) {
        JSAMPLE pixels[kSide * kChannels];
        JSAMPROW line = pixels;
        paintRow(gradient, row, line);
        jpeg_write_scanlines(&jpeg, &line, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

Reply avatar(Call& call) {
    constexpr std::string_view kExtension = ".jpg";
    const std::string& name = call.rest();
    // A name without the extension becomes an empty text, which parseInteger rejects, so it ends
    // as not found just like "x.jpg".
    const auto id = parseInteger(name.ends_with(kExtension) ? name.substr(0, name.size() - kExtension.size()) : "");
    if (!id) throw Refusal{kNotFound, "no such picture"};
    // The unsigned cast keeps the index in range for negative ids. With seven gradients, id 9
    // takes index 2 and id -1 takes index 1. No user is looked up, so an id without an account
    // gets a picture too.
    return Reply::bytes(paintJpeg(kGradients[static_cast<uint64_t>(*id) % std::size(kGradients)]), "image/jpeg");
}

}  // namespace

void addAvatars(Site& site) {
    site.get("/img200x200/userphoto/*", avatar);
}

}  // namespace zorvic::service
