/*
 * Converts between JPEG bytes and RGBA textures through TurboJPEG. Each function opens a codec of
 * its own, which its unique_ptr frees on every return, and failures come back as empty results
 * rather than exceptions. Decoding reads the header first, so that the size is known and limited
 * before memory is taken for the pixels.
 */
#include "platform/Jpeg.h"

#include <turbojpeg.h>

namespace tresk {
namespace {

constexpr int kLongestSide = 2048;
constexpr int kQuality = 85;

using Codec = std::unique_ptr<void, decltype(&tjDestroy)>;

const unsigned char* data_of(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

}  // namespace

std::optional<PixelSize> jpeg_size(std::string_view bytes) {
    const Codec codec(tjInitDecompress(), tjDestroy);
    PixelSize size;
    int sampling = 0;
    int colour_space = 0;
    if (tjDecompressHeader3(codec.get(), data_of(bytes), bytes.size(), &size.width, &size.height,
                            &sampling, &colour_space) != 0) {
        return std::nullopt;
    }
    return size;
}

std::shared_ptr<const Texture> decode_jpeg(std::string_view bytes) {
    const auto size = jpeg_size(bytes);
    const auto fits = [](int side) { return side > 0 && side <= kLongestSide; };
    if (!size || !fits(size->width) || !fits(size->height)) return nullptr;

    const Codec codec(tjInitDecompress(), tjDestroy);
    auto texture = std::make_shared<Texture>(Texture{.width = size->width, .height = size->height});
    // At most 2048 * 2048 * 4 bytes, or 16 MiB. Starting with a size_t keeps the product out of
    // int.
    texture->rgba.resize(std::size_t{4} * texture->width * texture->height);
    // The zeros ask for the image's own width and height and for rows without gaps. Stopping on
    // warnings makes cut-off data fail instead of yielding a half-filled picture, and the scan
    // limit refuses progressive files with excessively many scans.
    const int status =
        tjDecompress2(codec.get(), data_of(bytes), bytes.size(), texture->rgba.data(), 0, 0, 0,
                      TJPF_RGBA, TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS);
    return status == 0 ? texture : nullptr;
}

std::string encode_jpeg(const Texture& texture) {
    if (texture.rgba.empty()) return {};
    const Codec codec(tjInitCompress(), tjDestroy);
    // The largest size the result may need. NOREALLOC makes the library write into the string's
    // own buffer, and `size` then holds the length really used.
    unsigned long size = tjBufSize(texture.width, texture.height, TJSAMP_420);
    std::string bytes(size, '\0');
    auto* output = reinterpret_cast<unsigned char*>(bytes.data());
    const int status =
        tjCompress2(codec.get(), texture.rgba.data(), texture.width, 0, texture.height, TJPF_RGBA,
                    &output, &size, TJSAMP_420, kQuality, TJFLAG_NOREALLOC);
    bytes.resize(status == 0 ? size : 0);
    return bytes;
}

}  // namespace tresk
