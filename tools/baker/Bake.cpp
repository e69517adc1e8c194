/*
 * Bakes the asset tree into an output folder, in stages that each start only if the one before
 * gave no errors. The first stage draws pictures and writes layouts and sounds; the second packs
 * the drawn frames into atlas sheets and adds contact sheets or page icons, depending on the
 * target. The web target then gets its page plan, and the run digest comes last. The jobs of a
 * stage run in parallel on one shared Bakery, which hands drawn frames, thumbnails and notes about
 * files from one stage to the next.
 */
#include "tools/baker/Bake.h"

#include "tools/baker/art/Art.h"
#include "tools/baker/art/Icon.h"
#include "tools/baker/atlas/AtlasPacker.h"
#include "tools/baker/atlas/PropertyList.h"
#include "tools/baker/ContactSheet.h"
#include "tools/baker/layouts/ScreenLayouts.h"
#include "tools/baker/Manifest.h"
#include "tools/baker/output/AssetFiles.h"
#include "tools/baker/ParallelJobs.h"
#include "tools/baker/RunDigest.h"
#include "tools/baker/sounds/SoundBook.h"
#include "tools/baker/ui/UiPictures.h"

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace baker {

namespace {

namespace fs = std::filesystem;

// The limit in pixels for either side of a drawn picture: 4096 passes, 4097 is refused. Packed
// sheets are not measured against it here.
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

// A producer other than Art falls through to the UI drawing, even Nobody, which is why
// missingProducers has to be consulted before any drawing. Jobs return nothing, so a bad picture
// is reported by throwing.
art::Picture drawEntry(const ManifestEntry& entry) {
    art::Picture picture =
        entry.producer == Producer::Art ? art::drawPicture(entry.name) : drawUiPicture(entry.name);
    const bool empty = picture.width <= 0 || picture.height <= 0;
    // Four bytes a pixel: a 10 x 10 picture must hold exactly 400. Emptiness is tested first, so a
    // negative side never reaches the multiplication, where the cast would make it huge.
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
    // The per-entry tables get their full size here and are never resized afterwards. Parallel
    // jobs can therefore fill their own slots without a lock, and pointers to the frames stay
    // valid while atlases are packed.
    Bakery(fs::path output, BakeTarget target, PictureEncoding pictures, int webEffort)
        : _output(std::move(output)), _target(target), _pictures(pictures), _webEffort(webEffort),
          _manifest(assetManifest()) {
        _frames.resize(_manifest.size());
        _contact.resize(_manifest.size());
        for (ScreenLayout& layout : screenLayouts()) {
            _layouts.emplace(layout.fileName, std::move(layout.document));
        }
    }

    // Gathers all the gaps instead of stopping at the first, so one bake names each of them. An
    // empty list lets the bake go on.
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
                // The job holds this object and an index, not a copy of the entry, so the Bakery
                // has to outlive its jobs.
                jobs.push_back([this, i] {
                    write(_manifest[i].name, bakeSound(_manifest[i].name));
                    // A sound has no size, and that absence is also what puts it ahead of the
                    // pictures in the page's order.
                    noteIfLater(i, _manifest[i].name, _manifest[i].stage, std::nullopt);
                });
            }
        }
        for (std::size_t i = 0; i < _manifest.size(); ++i) {
            if (_manifest[i].kind == AssetKind::Layout) {
                // The layout is looked up by its manifest name; at() throws if no screen layout
                // has that file name.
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
            // The sheet is copied into the job, because the job runs after this loop has ended.
            jobs.push_back([this, sheet] { bakeAtlas(sheet); });
        }
        // Contact sheets can share a stage with the atlases: they use the thumbnails, the atlases
        // use the frames, and both were filled by the asset jobs.
        if (_target == BakeTarget::Desktop) {
            jobs.push_back([this] { bakeContactSheets(); });
        } else {
            for (const int size : pageIconSizes()) {
                jobs.push_back([this, size] { bakePageIcon(size); });
            }
            jobs.push_back([this] { bakeMaskablePageIcon(); });
        }
        return jobs;
    }

    // Needs every later file's size: after the atlas jobs.
    void writePagePlan() {
        // The plan has two lists: "later" holds objects with a name and, for pictures, a width and
        // height; "page" holds plain icon names. The map is read without its mutex, so no job that
        // notes files may still be running.
        layout::Json later = layout::Json::array();
        for (const auto& [order, file] : _laterFiles) {
            const auto& [name, size] = file;
            layout::Json entry = {{"name", name}};
            if (size) {
                entry["width"] = size->first;
                entry["height"] = size->second;
            }
            later.push_back(std::move(entry));
        }
        layout::Json page = layout::Json::array();
        for (const int size : pageIconSizes()) {
            page.push_back(pageIconName(size));
        }
        page.push_back(MASKABLE_PAGE_ICON);
        write(PAGE_PLAN, layout::Json{{"later", std::move(later)}, {"page", std::move(page)}}.dump(2) + "\n");
    }

    std::size_t filesWritten() const { return _filesWritten; }

    // Needs every layout, list and picture noted: after the atlas jobs.
    void writeRunDigest() { write(RunDigest::FILE_NAME, _runDigest.text()); }

private:
    void write(const std::string& name, const std::string& bytes) {
        writeBytes(_output / name, bytes);
        ++_filesWritten;
        const std::string extension = fs::path(name).extension().string();
        // Layouts and property lists enter the digest by their bytes, whereas pictures enter it by
        // name and size through notePicture. The page plan, written for the web target alone, is
        // kept out by name.
        if ((extension == ".json" || extension == ".plist") && name != PAGE_PLAN) {
            _runDigest.noteBytes(name, bytes);
        }
    }

    using PictureSize = std::optional<std::pair<int, int>>;

    // The page fetches the later files in the order a player may meet them: the sounds (music starts
    // with the first touch), then the pictures in the manifest's order, a sheet where its first frame is.
    void noteIfLater(std::size_t manifestIndex, const std::string& name, LoadStage stage, PictureSize size) {
        if (stage == LoadStage::Later) {
            const std::lock_guard lock(_laterMutex);
            // False sorts before true, so a sound at manifest index 40, keyed (false, 40), comes
            // before a picture at index 3, keyed (true, 3). The jobs finish in no fixed order, and
            // the sorted keys keep the plan the same from bake to bake.
            _laterFiles.emplace(std::pair(size.has_value(), manifestIndex), std::pair(name, size));
        }
    }

    // A sheet without frames gets an index one past the last entry, which sorts it after the
    // pictures that have one.
    std::size_t firstFrameIndex(const AtlasSheet& sheet) const {
        for (std::size_t i = 0; i < _manifest.size(); ++i) {
            if (isFrameKind(_manifest[i].kind) && _manifest[i].sheet == sheet.plist) {
                return i;
            }
        }
        return _manifest.size();
    }

    void bakePicture(std::size_t index) {
        const ManifestEntry& entry = _manifest[index];
        art::Picture picture = drawEntry(entry);
        // Taken while the picture is still whole, as the frame branch below moves it away.
        _contact[index] = {entry.name, pictureNote(picture, entry), contactThumbnail(picture)};
        if (isFileKind(entry.kind)) {
            writePicture(_output, entry.name, picture, _target, _pictures, _webEffort);
            ++_filesWritten;
            _runDigest.notePicture(entry.name, picture.width, picture.height);
            noteIfLater(index, entry.name, entry.stage, std::pair(picture.width, picture.height));
        }
        // This has to stay last, since the move empties the picture. An entry that is both file
        // and frame passes through both branches.
        if (isFrameKind(entry.kind)) {
            _frames[index] = std::move(picture);
        }
    }

    void bakeAtlas(const AtlasSheet& sheet) {
        std::vector<AtlasFrame> frames;
        for (std::size_t i = 0; i < _manifest.size(); ++i) {
            if (isFrameKind(_manifest[i].kind) && _manifest[i].sheet == sheet.plist) {
                // The packer gets a pointer to the frame kept by bakePicture, not a copy. Frames
                // are listed in manifest order.
                frames.push_back({_manifest[i].name, &_frames[i]});
            }
        }
        const PackedAtlas atlas = packAtlas(frames);
        // A sheet of zero width is how the packer tells that the frames did not fit.
        if (atlas.sheet.width == 0) {
            throw std::runtime_error("the frames of " + sheet.plist + " do not fit one sheet");
        }
        writePicture(_output, sheet.picture, atlas.sheet, _target, _pictures, _webEffort);
        _runDigest.notePicture(sheet.picture, atlas.sheet.width, atlas.sheet.height);
        noteIfLater(firstFrameIndex(sheet), sheet.picture, sheet.pictureStage,
                    std::pair(atlas.sheet.width, atlas.sheet.height));
        // The property list names its picture relative to its own folder.
        const std::string textureFileName =
            fs::path(sheet.picture).lexically_relative(fs::path(sheet.plist).parent_path()).generic_string();
        // For example, "plist/a.plist" with "plist/a.png" names its texture "a.png"; if the
        // picture were at the root, it would be "../a.png".
        write(sheet.plist, atlasPropertyList(atlas, textureFileName));
    }

    void bakeContactSheets() {
        std::vector<ContactItem> items;
        for (ContactItem& item : _contact) {
            // Slots of entries that are not pictures were never filled and still have an empty
            // name. The filled ones are moved out, so this can run only once for a Bakery.
            if (!item.name.empty()) {
                items.push_back(std::move(item));
            }
        }
        const std::vector<art::Picture> sheets = contactSheets(items);
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            // For people: always PNG.
            writePicture(_output, contactSheetName(i), sheets[i]);
            ++_filesWritten;
        }
    }

    // Icons stay PNG: every browser takes them so.
    void bakePageIcon(int size) {
        writePicture(_output, pageIconName(size), art::iconPicture(size));
        ++_filesWritten;
    }

    void bakeMaskablePageIcon() {
        writePicture(_output, MASKABLE_PAGE_ICON, art::maskableIconPicture(MASKABLE_PAGE_ICON_SIZE));
        ++_filesWritten;
    }

    fs::path _output;
    BakeTarget _target;
    PictureEncoding _pictures; // the desktop's
    int _webEffort;            // the browser's
    std::vector<ManifestEntry> _manifest;
    std::map<std::string, layout::Json> _layouts;
    std::vector<art::Picture> _frames; // by manifest index; filled for frames only
    std::vector<ContactItem> _contact; // by manifest index; filled for pictures only
    // Atomic because jobs on several threads add to it.
    std::atomic<std::size_t> _filesWritten = 0;
    RunDigest _runDigest;
    std::mutex _laterMutex;
    // By (is a picture, manifest index): the order the page fetches them in.
    std::map<std::pair<bool, std::size_t>, std::pair<std::string, PictureSize>> _laterFiles;
};

} // namespace

// The order of the stages is a requirement: atlases need the drawn frames, and the plan and digest
// need what the atlas jobs note. On failure the later stages are skipped, but files already
// written stay in the folder.
BakeResult bakeAssets(const fs::path& outputFolder, BakeTarget target, PictureEncoding pictures,
                      int webEffort) {
    Bakery bakery(outputFolder, target, pictures, webEffort);
    BakeResult result;
    result.errors = bakery.missingProducers();
    if (result.errors.empty()) {
        result.errors = runInParallel(bakery.assetJobs());
    }
    if (result.errors.empty()) {
        result.errors = runInParallel(bakery.atlasJobs());
    }
    if (result.errors.empty() && target == BakeTarget::Web) {
        // A lone job still goes through runInParallel, so its failure ends up in the result's
        // errors like those of the earlier stages.
        result.errors = runInParallel({[&bakery] { bakery.writePagePlan(); }});
    }
    if (result.errors.empty()) {
        result.errors = runInParallel({[&bakery] { bakery.writeRunDigest(); }});
    }
    result.filesWritten = bakery.filesWritten();
    return result;
}

// Indexes start at 0 but names at 1: index 0 gives "contact/sheet1.png".
std::string contactSheetName(std::size_t index) {
    return "contact/sheet" + std::to_string(index + 1) + ".png";
}

const std::vector<int>& pageIconSizes() {
    // 192 and 512 for a web app's manifest, 180 for the home screens that read only a touch icon.
    static const std::vector<int> sizes = {180, 192, 512};
    return sizes;
}

// Used both to write the icon and to list it in the page plan, so the two agree; 192 gives
// "icons/icon-192.png".
std::string pageIconName(int size) { return "icons/icon-" + std::to_string(size) + ".png"; }

} // namespace baker
