/*
 * Finds a Noto Sans CJK file or opens one by path, and hands back its bytes together with the face
 * to use. NotoSansCjk tries the fixed folders, then fontconfig, maps the file through Read and
 * picks a face with FaceIndexOf; Open skips the search and takes face 0. FreeType serves here only
 * to count faces and read family names, with a library that lives no longer than the call needing
 * it. The mapping is shared through FontBytes, so it lasts as long as its last holder.
 */
#include "engine/gui/imgui/SystemFonts.h"

#include "engine/core/Debug.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace bw {

namespace {
// Debian and Ubuntu (fonts-noto-cjk), then Fedora and Arch.
constexpr std::array<std::string_view, 3> kFolders = {
    "/usr/share/fonts/opentype/noto",
    "/usr/share/fonts/google-noto-cjk",
    "/usr/share/fonts/noto-cjk",
};

std::string FileName(bool bold) { return bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc"; }

// Tries the folders in order and returns the first that holds the file. The error_code overload
// makes a missing or unreadable folder count as "not here" instead of throwing.
std::optional<std::string> KnownPath(bool bold) {
    for (std::string_view folder : kFolders) {
        std::filesystem::path path = std::filesystem::path(folder) / FileName(bold);
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path.string();
    }
    return std::nullopt;
}

// fontconfig always answers with something; only a Noto Sans CJK answer is any use here.
std::optional<std::string> FontconfigPath(bool bold) {
    // A private configuration, not fontconfig's global one, so this function must destroy it on
    // the way out, after the pattern and the match made from it.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    const std::string query = std::string(SystemFonts::kDefaultFamily) + (bold ? ":style=Bold" : ":style=Regular");
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str()));
    std::optional<std::string> found;
    if (pattern) {
        // Both substitutions have to run before FcFontMatch: they apply the configuration's rules
        // and fill in the properties the query left out.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* file = nullptr;
            FcChar8* family = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                std::string_view(reinterpret_cast<const char*>(family)).starts_with("Noto Sans CJK")) {
                // The strings belong to the match, so the path is copied into found before the
                // match is destroyed. The prefix test accepts any region's family: "Noto Sans CJK
                // JP" passes although the query asked for SC.
                found = reinterpret_cast<const char*>(file);
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return found;
}

// Owns one FreeType library for a scope. After a failed start get() returns null, which callers
// check before using it. Copying is off because two owners would free the same library twice.
class FreeTypeLibrary {
public:
    FreeTypeLibrary() {
        if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
    }
    ~FreeTypeLibrary() {
        if (library_) FT_Done_FreeType(library_);
    }
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
    FT_Library get() const { return library_; }

private:
    FT_Library library_ = nullptr;
};

// Family name of one face, or an empty string when the face cannot be opened or carries no name.
// FreeType reads straight from bytes without copying, so the face is closed here, while the caller
// still holds them.
std::string FamilyOf(FT_Library library, const FontData& bytes, int index) {
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), index, &face) != 0) return {};
    std::string family = face->family_name ? face->family_name : "";
    FT_Done_Face(face);
    return family;
}

// Owns one mmap range and unmaps it on destruction, so pointers from data() die with the last
// FontBytes. It cannot be copied, since a second owner would unmap the same range again.
class MappedFont final : public FontData {
public:
    MappedFont(void* start, size_t length) : start_(start), length_(length) {}
    ~MappedFont() override { ::munmap(start_, length_); }
    MappedFont(const MappedFont&) = delete;
    MappedFont& operator=(const MappedFont&) = delete;
    const unsigned char* data() const override { return static_cast<const unsigned char*>(start_); }
    size_t size() const override { return length_; }
    // The mapping is read-only and file-backed, so dropping its pages loses nothing: data() stays
    // valid and the next read faults them back in from the file.
    void Rest() const override { ::madvise(start_, length_, MADV_DONTNEED); }

private:
    void* start_;
    size_t length_;
};
}  // namespace

FontBytes SystemFonts::Read(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return nullptr;
    struct stat info {};
    void* start = MAP_FAILED;
    size_t length = 0;
    // Folders and devices are refused, and so is an empty file, because mmap rejects a length of
    // 0. In each case start stays MAP_FAILED and the result is null.
    if (::fstat(file, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        length = static_cast<size_t>(info.st_size);
        start = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, file, 0);
    }
    // The mapping keeps the file's pages reachable after the descriptor is gone.
    ::close(file);
    if (start == MAP_FAILED) return nullptr;
    return std::make_shared<MappedFont>(start, length);
}

std::optional<int> SystemFonts::FaceIndexOf(const FontData& bytes, std::string_view family) {
    FreeTypeLibrary library;
    if (!library.get()) return std::nullopt;
    FT_Face probe = nullptr;
    // Face index -1 only asks how many faces the file holds.
    if (FT_New_Memory_Face(library.get(), bytes.data(), static_cast<FT_Long>(bytes.size()), -1, &probe) != 0) {
        return std::nullopt;
    }
    const auto faces = static_cast<int>(probe->num_faces);
    FT_Done_Face(probe);
    // The family must match exactly, and the lowest matching index wins. Each step opens and
    // closes its own face, so no face is left open on return.
    for (int i = 0; i < faces; ++i) {
        if (FamilyOf(library.get(), bytes, i) == family) return i;
    }
    return std::nullopt;
}

std::optional<FontFile> SystemFonts::NotoSansCjk(bool bold) {
    std::optional<std::string> path = KnownPath(bold);
    if (!path) path = FontconfigPath(bold);
    if (!path) return std::nullopt;
    FontBytes bytes = Read(*path);
    if (!bytes) {
        Debug::LogErrorf("Cannot read the font file {}", *path);
        return std::nullopt;
    }
    FontFile font;
    font.path = *path;
    font.bytes = std::move(bytes);
    if (auto index = FaceIndexOf(*font.bytes, kDefaultFamily)) {
        font.faceIndex = *index;
        font.family = std::string(kDefaultFamily);
    } else {
        // The collection lacks the default family, so faceIndex keeps its initial 0 and the family
        // is read from that same face 0. An empty name means the file is rejected.
        FreeTypeLibrary library;
        font.family = library.get() ? FamilyOf(library.get(), *font.bytes, 0) : std::string();
        if (font.family.empty()) {
            Debug::LogErrorf("The font file {} holds no face FreeType can read", *path);
            return std::nullopt;
        }
    }
    return font;
}

std::optional<FontFile> SystemFonts::Open(const std::string& path) {
    FontBytes bytes = Read(path);
    if (!bytes) {
        Debug::LogErrorf("Cannot read the font file {}", path);
        return std::nullopt;
    }
    FreeTypeLibrary library;
    std::string family = library.get() ? FamilyOf(library.get(), *bytes, 0) : std::string();
    if (family.empty()) {
        Debug::LogErrorf("The font file {} holds no face FreeType can read", path);
        return std::nullopt;
    }
    return FontFile{path, 0, std::move(family), std::move(bytes)};
}

}  // namespace bw
