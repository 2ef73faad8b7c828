#include "platform/Jpeg.h"

#include <turbojpeg.h>

namespace tresk {
namespace {

constexpr int kLongestSide = 2048;
constexpr int kQuality = 85;

using Codec = std::unique_ptr<void, decltype(&tjDestroy)>;

}  // namespace

std::shared_ptr<const Texture> decode_jpeg(std::string_view bytes) {
    const Codec codec(tjInitDecompress(), tjDestroy);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    auto texture = std::make_shared<Texture>();
    int sampling = 0;
    int colour_space = 0;
    if (tjDecompressHeader3(codec.get(), data, bytes.size(), &texture->width, &texture->height,
                            &sampling, &colour_space) != 0) {
        return nullptr;
    }
    const auto fits = [](int side) { return side > 0 && side <= kLongestSide; };
    if (!fits(texture->width) || !fits(texture->height)) return nullptr;

    texture->rgba.resize(std::size_t{4} * texture->width * texture->height);
    const int status = tjDecompress2(codec.get(), data, bytes.size(), texture->rgba.data(), 0, 0, 0,
                                     TJPF_RGBA, TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS);
    return status == 0 ? texture : nullptr;
}

std::string encode_jpeg(const Texture& texture) {
    if (texture.rgba.empty()) return {};
    const Codec codec(tjInitCompress(), tjDestroy);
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
