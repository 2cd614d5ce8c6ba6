/*
 * Wraps the platform's loaders for images, pixmaps, sounds and fonts in one common sequence of
 * check, load and log. Each public function passes its wording, the path and a lambda with the
 * actual load call to LoadLogged, which calls it at most once and returns its result or an empty
 * handle. A failed load is not retried, so callers have to test a handle before relying on it.
 */
#include "core/resource_loaders.hpp"

#include <string>

#include "platform/files.hpp"
#include "support/log.hpp"

namespace core {

namespace {

// The log wording of one kind of resource.
struct ResourceKind {
    // Three of the texts end with a colon and a space because the path is appended to them;
    // `loaded` is logged alone.
    const char* missing;
    const char* loading;
    const char* loaded;
    const char* failed;
};

constexpr ResourceKind kImage = {"WARNING! >>>>>>>>>>>> Cannot see image: ", "Loading image: ",
                                 "Image loaded", "ERROR! >>>>>>>>>>>>>> Image could not be loaded: "};
constexpr ResourceKind kPixmap = {"WARNING! >>>>>>>>>>>> Cannot see pixmap: ", "Loading pixmap: ",
                                  "Pixmap loaded", "ERROR! >>>>>>>>>>>>>> Pixmap could not be loaded: "};
constexpr ResourceKind kSound = {"WARNING! >>>>>>>>>>>> Cannot see sound: ", "Loading sound: ",
                                 "Sound loaded", "ERROR! >>>>>>>>>>>>>> Sound could not be loaded: "};
constexpr ResourceKind kAnimImage = {
    "WARNING! >>>>>>>>>>>> Cannot see anim image: ", "Loading anim image: ", "Anim Image loaded",
    "ERROR! >>>>>>>>>>>>>> Anim Image could not be loaded: "};
constexpr ResourceKind kFont = {"WARNING! >>>>>>>>>>>> Cannot see font: ", "Loading font: ", "Font loaded",
                                "ERROR! >>>>>>>>>>>>>> Font could not be loaded: "};

// Checks that the file is there (embedded files are taken on trust), loads
// it and logs each step; nullptr when anything failed.
template <typename Load>
auto LoadLogged(const ResourceKind& kind, std::string_view path, Load load) -> decltype(load()) {
    const std::string name(path);
    // A path such as "incbin::Inc/bg.jpg" names no file on disk, so the check would reject it; it
    // also gets no loading line.
    if (name.find("incbin") == std::string::npos) {
        // A folder of that name counts as missing too, and the loader is then not called.
        if (platform::GetFileKind(name) != platform::FileKind::File) {
            support::LogMessage(kind.missing + name);
            return nullptr;
        }
        support::LogMessage(kind.loading + name);
    }
    auto resource = load();
    support::LogMessage(resource ? std::string(kind.loaded) : kind.failed + name);
    return resource;
}

}  // namespace

platform::ImageRef LoadImageFile(std::string_view path) {
    // The lambda holds the path by reference, which works because LoadLogged runs it before
    // returning.
    return LoadLogged(kImage, path, [&] { return platform::LoadImage(path); });
}

platform::PixmapRef LoadPixmapFile(std::string_view path) {
    return LoadLogged(kPixmap, path, [&] { return platform::LoadPixmap(path); });
}

platform::SoundRef LoadSoundFile(std::string_view path, int flags) {
    return LoadLogged(kSound, path, [&] { return platform::LoadSound(path, flags); });
}

platform::ImageRef LoadAnimImageFile(std::string_view path, int cell_width, int cell_height, int first,
                                     int count) {
    return LoadLogged(kAnimImage, path,
                      [&] { return platform::LoadAnimImage(path, cell_width, cell_height, first, count); });
}

platform::ImageFontRef LoadFontFile(std::string_view path, int size, int style) {
    return LoadLogged(kFont, path, [&] { return platform::LoadImageFont(path, size, style); });
}

}  // namespace core
