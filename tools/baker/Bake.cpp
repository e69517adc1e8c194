#include "tools/baker/Bake.h"

#include "tools/baker/art/Art.h"
#include "tools/baker/atlas/AtlasPacker.h"
#include "tools/baker/atlas/PropertyList.h"
#include "tools/baker/ContactSheet.h"
#include "tools/baker/layouts/ScreenLayouts.h"
#include "tools/baker/Manifest.h"
#include "tools/baker/output/AssetFiles.h"
#include "tools/baker/ParallelJobs.h"
#include "tools/baker/sounds/SoundBook.h"
#include "tools/baker/ui/UiPictures.h"

#include <atomic>
#include <functional>
#include <map>
#include <stdexcept>

namespace baker {

namespace {

namespace fs = std::filesystem;

const int LARGEST_PICTURE = 4096;

std::string describe(const ManifestEntry& entry) {
    switch (entry.kind) {
    case AssetKind::Frame:
        return "\"" + entry.name + "\" (frame of " + entry.sheet + ")";
    case AssetKind::FrameAndPicture:
        return "\"" + entry.name + "\" (file, and frame of " + entry.sheet + ")";
    default:
        return "\"" + entry.name + "\"";
    }
}

art::Picture drawEntry(const ManifestEntry& entry) {
    art::Picture picture =
        entry.producer == Producer::Art ? art::drawPicture(entry.name) : drawUiPicture(entry.name);
    const bool empty = picture.width <= 0 || picture.height <= 0;
    if (empty || picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4 ||
        picture.width > LARGEST_PICTURE || picture.height > LARGEST_PICTURE) {
        throw std::runtime_error(std::string("the ") + producerName(entry.producer) + " gave " +
                                 (empty ? "an empty" : "a malformed or oversized") + " picture for " +
                                 describe(entry));
    }
    return picture;
}

std::string pictureNote(const art::Picture& picture, const ManifestEntry& entry) {
    std::string note = std::to_string(picture.width) + " x " + std::to_string(picture.height);
    if (isFrameKind(entry.kind)) {
        note += ", " + entry.sheet;
    }
    return note;
}

// Everything the jobs of one bake share: the manifest, the drawn frames kept for packing, the thumbnails.
class Bakery {
public:
    Bakery(fs::path output, PictureEncoding pictures)
        : _output(std::move(output)), _pictures(pictures), _manifest(assetManifest()) {
        _frames.resize(_manifest.size());
        _contact.resize(_manifest.size());
        for (ScreenLayout& layout : screenLayouts()) {
            _layouts.emplace(layout.fileName, std::move(layout.document));
        }
    }

    std::vector<std::string> missingProducers() const {
        std::vector<std::string> errors;
        for (const ManifestEntry& entry : _manifest) {
            if (entry.producer == Producer::Nobody) {
                errors.push_back("nobody draws " + describe(entry) +
                                 ": neither the art module nor the baker's UI drawing knows the name");
            }
        }
        return errors;
    }

    // Pictures, layouts and sounds, one job each; sounds first, as they take longest.
    std::vector<std::function<void()>> assetJobs() {
        std::vector<std::function<void()>> jobs;
        for (std::size_t i = 0; i < _manifest.size(); ++i) {
            if (_manifest[i].kind == AssetKind::Sound) {
                jobs.push_back([this, i] { write(_manifest[i].name, bakeSound(_manifest[i].name)); });
            }
        }
        for (std::size_t i = 0; i < _manifest.size(); ++i) {
            if (_manifest[i].kind == AssetKind::Layout) {
                jobs.push_back(
                    [this, i] { write(_manifest[i].name, _layouts.at(_manifest[i].name).dump(2) + "\n"); });
            } else if (isPictureKind(_manifest[i].kind)) {
                jobs.push_back([this, i] { bakePicture(i); });
            }
        }
        return jobs;
    }

    // Needs the frames drawn by the asset jobs.
    std::vector<std::function<void()>> atlasJobs() {
        std::vector<std::function<void()>> jobs;
        for (const AtlasSheet& sheet : atlasSheets()) {
            jobs.push_back([this, sheet] { bakeAtlas(sheet); });
        }
        jobs.push_back([this] { bakeContactSheets(); });
        return jobs;
    }

    std::size_t filesWritten() const { return _filesWritten; }

private:
    void write(const std::string& name, const std::string& bytes) {
        writeBytes(_output / name, bytes);
        ++_filesWritten;
    }

    void bakePicture(std::size_t index) {
        const ManifestEntry& entry = _manifest[index];
        art::Picture picture = drawEntry(entry);
        _contact[index] = {entry.name, pictureNote(picture, entry), contactThumbnail(picture)};
        if (isFileKind(entry.kind)) {
            writePicture(_output / entry.name, picture, _pictures);
            ++_filesWritten;
        }
        if (isFrameKind(entry.kind)) {
            _frames[index] = std::move(picture);
        }
    }

    void bakeAtlas(const AtlasSheet& sheet) {
        std::vector<AtlasFrame> frames;
        for (std::size_t i = 0; i < _manifest.size(); ++i) {
            if (isFrameKind(_manifest[i].kind) && _manifest[i].sheet == sheet.plist) {
                frames.push_back({_manifest[i].name, &_frames[i]});
            }
        }
        const PackedAtlas atlas = packAtlas(frames);
        if (atlas.sheet.width == 0) {
            throw std::runtime_error("the frames of " + sheet.plist + " do not fit one sheet");
        }
        writePicture(_output / sheet.picture, atlas.sheet, _pictures);
        // The property list names its picture relative to its own folder.
        const std::string textureFileName =
            fs::path(sheet.picture).lexically_relative(fs::path(sheet.plist).parent_path()).generic_string();
        write(sheet.plist, atlasPropertyList(atlas, textureFileName));
    }

    void bakeContactSheets() {
        std::vector<ContactItem> items;
        for (ContactItem& item : _contact) {
            if (!item.name.empty()) {
                items.push_back(std::move(item));
            }
        }
        const std::vector<art::Picture> sheets = contactSheets(items);
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            writePicture(_output / contactSheetName(i), sheets[i], PictureEncoding::Standard);
            ++_filesWritten;
        }
    }

    fs::path _output;
    PictureEncoding _pictures;
    std::vector<ManifestEntry> _manifest;
    std::map<std::string, layout::Json> _layouts;
    std::vector<art::Picture> _frames; // by manifest index; filled for frames only
    std::vector<ContactItem> _contact; // by manifest index; filled for pictures only
    std::atomic<std::size_t> _filesWritten = 0;
};

} // namespace

BakeResult bakeAssets(const fs::path& outputFolder, PictureEncoding pictures) {
    Bakery bakery(outputFolder, pictures);
    BakeResult result;
    result.errors = bakery.missingProducers();
    if (result.errors.empty()) {
        result.errors = runInParallel(bakery.assetJobs());
    }
    if (result.errors.empty()) {
        result.errors = runInParallel(bakery.atlasJobs());
    }
    result.filesWritten = bakery.filesWritten();
    return result;
}

std::string contactSheetName(std::size_t index) {
    return "contact/sheet" + std::to_string(index + 1) + ".png";
}

} // namespace baker
