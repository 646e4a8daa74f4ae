/*
 * Turns PNG and JPEG bytes into RGBA pixels and back into PNG, and converts pixels between
 * straight and premultiplied alpha. The first two bytes decide the path: a JPEG signature leads to
 * JpegReader, anything else to the PNG reader. Both check the size in the header before they
 * allocate the pixels, and both give nothing on failure.
 */
#include "engine/render/image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

// jpeglib.h needs <cstdio> before it, and jerror.h needs jpeglib.h.
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "base/files.h"

namespace zorvic {
namespace {

constexpr size_t kMaxPixels = 50'000'000;
constexpr std::string_view kJpegSignature = "\xFF\xD8";

// Once both sides are within 8192 the product cannot overflow. The pixel limit still refuses 8192
// x 8192, about 67 million, but lets 8192 x 6000 pass.
bool isSaneSize(size_t width, size_t height) {
    return width > 0 && height > 0 && std::max(width, height) <= Image::kMaxSide && width * height <= kMaxPixels;
}

// The library's record of a PNG picture, in our pixel format.
struct Png : png_image {
    Png() : png_image{} { version = PNG_IMAGE_VERSION; }
    // Matters when the pixels were never read, as in decodePngSize or after a refused size; a
    // finished read has already released its state.
    ~Png() { png_image_free(this); }

    // Reads the header alone. The library keeps pointing into `bytes`, so they must stay alive
    // until png_image_finish_read.
    bool open(std::string_view bytes) {
        if (!png_image_begin_read_from_memory(this, bytes.data(), bytes.size())) return false;
        format = PNG_FORMAT_RGBA;
        return isSaneSize(width, height);
    }
};

std::optional<Image> decodePng(std::string_view bytes) {
    Png png;
    if (!png.open(bytes)) return {};
    Image image = Image::blank(png.width, png.height);
    // A row stride of 0 means rows packed without gaps, which is how Image lays them out.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return {};
    return image;
}

// The library reports a failure by a long jump, so all that needs destroying lives here, outside `read`.
class JpegReader {
public:
    JpegReader() {
        _jpeg.err = jpeg_std_error(&_errors);
        _jpeg.client_data = &_failure;
        _errors.error_exit = fail;
        // The library treats data that ends early as a mere warning and makes up the rest of the
        // picture. Here those two warnings end the read; other messages are dropped.
        _errors.emit_message = [](j_common_ptr jpeg, int) {
            const int code = jpeg->err->msg_code;
            if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER) fail(jpeg);
        };
    }
    // Also right after a failure at any step: the struct starts zeroed, and the library skips one
    // that has no memory manager yet.
    ~JpegReader() { jpeg_destroy_decompress(&_jpeg); }

    bool read(std::string_view bytes) {
        // Must come before the first library call, because `fail` jumps back to the state saved
        // here. jpeg_create_decompress clears the struct but keeps `err` and `client_data`, so the
        // constructor's setup survives it.
        if (setjmp(_failure)) return false;
        jpeg_create_decompress(&_jpeg);
        jpeg_mem_src(&_jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&_jpeg, TRUE);
        if (!isSaneSize(_jpeg.image_width, _jpeg.image_height)) return false;
        // Has to stand between reading the header, which picks a default, and the start, which
        // fixes the output format. The library fills alpha with 255.
        _jpeg.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&_jpeg);
        image = Image::blank(_jpeg.output_width, _jpeg.output_height);
        while (_jpeg.output_scanline < _jpeg.output_height) {
            JSAMPROW row = &image.pixels[size_t{_jpeg.output_scanline} * image.width * Image::kChannels];
            jpeg_read_scanlines(&_jpeg, &row, 1);
        }
        return true;
    }

    Image image;

private:
    [[noreturn]] static void fail(j_common_ptr jpeg) {
        std::longjmp(*static_cast<std::jmp_buf*>(jpeg->client_data), 1);
    }

    jpeg_decompress_struct _jpeg{};
    jpeg_error_mgr _errors{};
    std::jmp_buf _failure{};
};

}  // namespace

Image Image::blank(int width, int height) {
    return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * kChannels)};
}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (!bytes.starts_with(kJpegSignature)) return decodePng(bytes);
    JpegReader reader;
    if (!reader.read(bytes)) return {};
    return std::move(reader.image);
}

std::optional<Image> Image::read(const std::string& path) {
    const std::optional<std::string> bytes = files::read(path);
    return bytes ? decode(*bytes) : std::nullopt;
}

std::optional<Image> Image::decodePngSize(std::string_view bytes) {
    Png png;
    if (!png.open(bytes)) return {};
    return Image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
}

std::string Image::encodePng() const {
    Png png;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // The worst case for this size. The write replaces it with the real length, to which the
    // string is then cut; a failed write gives an empty string.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    const bool written = png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr);
    bytes.resize(written ? size : 0);
    return bytes;
}

Color Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Transparent;
    const uint8_t* pixel = &pixels[(static_cast<size_t>(y) * width + x) * kChannels];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// Must run once per picture, since a second pass would darken translucent pixels again. Alpha 255
// leaves a pixel as it is, so it is skipped.
bool Image::premultiply() {
    bool opaque = true;
    for (uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += kChannels) {
        if (pixel[3] == 255) continue;
        opaque = false;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = multiplyChannels(pixel[channel], pixel[3]);
    }
    return opaque;
}

void Image::unpremultiply() {
    for (uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += kChannels) {
        const int alpha = pixel[3];
        if (alpha == 0 || alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            // Half of alpha is added to round to nearest: 64 at alpha 128 gives (16320 + 64) / 128
            // = 128. The cap is for a channel larger than its alpha, which would otherwise wrap in
            // a byte.
            pixel[channel] = std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha);
        }
    }
}

}  // namespace zorvic
