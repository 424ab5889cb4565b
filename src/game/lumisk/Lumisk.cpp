/*
 * Makes display objects from vector sources, or restores them from the disk cache. A build has two
 * stages: drawing turns each source into bitmap items and releases its tree, then
 * generateGpuAssets packs the items into pages and wraps their textures. Building and loading both
 * end in makeResults, which needs a master document and a map of textures by name, so images and
 * animations come out alike. Buttons are made by a build alone. saveToCache writes what the last
 * build left in the collection and in built_.
 */
#include "game/lumisk/Lumisk.h"

#include "game/utils/BitmapUtils.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Storage.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Timer.h"
#include "platform/vector/Bitmap.h"
#include "platform/vector/Parallel.h"

#include <QFileInfo>

namespace brivio {

namespace {

// When the name is taken, emplace leaves the table as it was, so the first source stays and the
// caller gets the error. The type_identity_t keeps the last parameter out of deduction: the table
// alone decides the type, and callers can pass a braced list.
template<class Source>
void addSource(std::map<QString, Source>& sources, const QString& name, std::type_identity_t<Source> source)
{
    if (!sources.emplace(name, std::move(source)).second)
        throw runtime::Error("An object with that name already exists - " + name);
}

template<class T, class... Args>
display::Ptr<T> makePivoted(QPointF pivot, Args&&... args)
{
    auto made = display::make<T>(std::forward<Args>(args)...);
    made->setPivot(pivot.x(), pivot.y());
    return made;
}

// The reference points into the atlas and holds only as long as that does. A missing name throws,
// which load turns into a failed load.
const display::TexturePtr& getTexture(const MultiAtlas& atlas, const QString& name)
{
    const auto found = atlas.find(name);
    if (found == atlas.end())
        throw runtime::Error("No page holds " + name);
    return found->second;
}

display::Ptr<display::FrameClip> makeAnimation(const MasterDocument::Animation& animation, const MultiAtlas& atlas)
{
    std::vector<display::FrameClip::Frame> frames;
    for (const auto& frame : animation.frames)
        frames.push_back({getTexture(atlas, frame.name), frame.duration});
    if (frames.empty())
        throw runtime::Error(animation.name + " has no frames");
    return makePivoted<display::FrameClip>(animation.pivot, std::move(frames), animation.fps);
}

QByteArray readFile(const QString& folder, const QString& name)
{
    // Only the file name part counts, so an entry such as ../a/x.png in a master document is
    // looked up as x.png in the folder itself.
    const auto content = runtime::Storage::read(folder + '/' + QFileInfo(name).fileName());
    if (!content)
        throw runtime::Error("Cannot read " + name);
    return *content;
}

/// What drawing a source costs, roughly: the pixels that it and its filters cover, each filter a pass over them.
double pixelsOf(const vec::Node& source, double scale)
{
    // An area of 100 by 50 pixels with two filters costs 100 * 50 * 3 = 15000. The figure only
    // ranks the drawings, so it need not be exact.
    const QRectF area = getBoundsWithFilters(source, scale);
    return area.width() * area.height() * static_cast<double>(1 + source.filters.size());
}

} // namespace

Lumisk::Lumisk(QString name)
    : name_(std::move(name))
{
}

void Lumisk::addDisplayObject(const QString& name, vec::NodePtr object, double scale)
{
    // The empty braces are the item, which stays unset until the source is drawn.
    addSource(objects_, name, {std::move(object), scale, {}});
}

void Lumisk::addButton(const QString& name, VectorButton button, double scale)
{
    addSource(sourceButtons_, name, {std::move(button), scale, {}});
}

void Lumisk::addClip(const QString& name, std::shared_ptr<vec::Timeline> clip, double fps, double scale)
{
    addSource(clips_, name, {std::move(clip), fps, scale, {}});
}

display::Ptr<display::TwoStateButton> Lumisk::getButton(const QString& name) const
{
    return buttons_.value(name);
}

display::Ptr<display::FrameClip> Lumisk::getAnimation(const QString& name) const
{
    return animations_.value(name);
}

void Lumisk::generateGpuAssets()
{
    // A repeated build starts from an empty collection, because the old one would reject every
    // name as already in use. The drawn items remain in the source tables, so they are packed
    // again without being drawn again.
    collection_ = TextureAtlasCollection();
    built_ = {};
    // The flag is already set once takeDrawings has handed the drawings out, even if none has run.
    // Such a caller must finish them all first, since collectItems reads the items they produce.
    if (!isDrawn_)
        drawSources();
    collectItems();
    collection_.generateAtlas(mipMaps());

    MultiAtlas atlas;
    for (const TextureNode& page : collection_.textureNodes()) {
        // The number is the count of pages named so far, so a converter called ui gets ui_0, then
        // ui_1. The names follow the order of the texture nodes, and saveToCache pairs the two
        // lists by index.
        const QString stem = runtime::format("{0}_{1}", name_, built_.pages.size());
        built_.pages.push_back({stem + ".xml", stem + ".png"});
        for (const auto& item : page.items())
            atlas.emplace(item->name, item->texture);
    }
    makeResults(built_, atlas);
    // Buttons are not listed in built_, so makeResults does not know them and a load from the
    // cache brings none back. Both states share one origin, so the up item's serves as the pivot
    // of the whole button.
    for (const auto& [name, source] : sourceButtons_) {
        const TextureAtlasItem& up = *source.items.front();
        buttons_[name] = makePivoted<display::TwoStateButton>(up.origin, up.texture, source.items.back()->texture);
    }
}

void Lumisk::drawSources()
{
    draw(takeDrawings());
}

std::vector<Lumisk::Drawing> Lumisk::takeDrawings()
{
    // The flag changes before any drawing runs, so a second call throws instead of handing out
    // drawings whose trees may be gone.
    if (std::exchange(isDrawn_, true))
        throw runtime::Error(name_ + " has been drawn already");
    // Each source is drawn on a worker thread, which then lets its tree go, since a tree is drawn only once. The items
    // join the collection in the order of the tables.
    std::vector<Drawing> drawings;
    // Each drawing holds references to its table entry. A std::map leaves its entries in place
    // when others are added, but this object has to outlive the drawings.
    for (auto& clip : clips_) {
        // The clip is measured at its current frame and multiplied by its length: 200 by 100
        // pixels without filters over 30 frames cost 600000.
        drawings.push_back({pixelsOf(*clip.second.clip, clip.second.scale) * clip.second.clip->totalFrames(),
                            [&name = clip.first, &source = clip.second] {
                                source.items =
                                    BitmapCreator::convertClipToBitmaps(name, *source.clip, source.fps, source.scale);
                                source.clip.reset();
                            }});
    }
    for (auto& object : objects_) {
        drawings.push_back(
            {pixelsOf(*object.second.object, object.second.scale), [&name = object.first, &source = object.second] {
                 source.item = BitmapCreator::convertDisplayObjectToBitmap(name, *source.object, source.scale);
                 source.object.reset();
             }});
    }
    for (auto& button : sourceButtons_) {
        // The up state stands for both states in the estimate, hence the factor of two.
        drawings.push_back({2 * pixelsOf(*button.second.button.upState, button.second.scale),
                            [&name = button.first, &source = button.second] {
                                source.items = BitmapCreator::convertButtonToBitmaps(name, source.button, source.scale);
                                source.button = {};
                            }});
    }
    return drawings;
}

void Lumisk::draw(const std::vector<Drawing>& drawings)
{
    // The order affects the running time but not the outcome, since each drawing stores its items
    // in its own table entry.
    vec::forEachLargestFirst(
        drawings.size(), [&drawings](std::size_t index) { return drawings[index].cost; },
        [&drawings](std::size_t index) { drawings[index].draw(); });
}

void Lumisk::collectItems()
{
    for (const auto& [name, source] : clips_) {
        // All items of a clip have the same origin, so the first one's serves as the pivot of the
        // animation.
        built_.animations.push_back({name, source.items.front()->origin, source.fps, {}});
        for (const auto& item : source.items) {
            collection_.addItem(item);
            // The item names recorded here are the keys under which makeAnimation later finds the
            // textures.
            built_.animations.back().frames.push_back({item->name, item->duration});
        }
    }
    for (const auto& [name, source] : objects_) {
        collection_.addItem(source.item);
        built_.images.push_back({name, source.item->origin});
    }
    // Button items take up room in the pages and appear in the region maps, but get no entry in
    // the master document.
    for (const auto& [name, source] : sourceButtons_) {
        for (const auto& item : source.items)
            collection_.addItem(item);
    }
}

void Lumisk::makeResults(const MasterDocument& master, const MultiAtlas& atlas)
{
    // An image's name is also the name of its texture, while an animation finds its textures
    // through the names of its frames. A result made earlier under the same name is replaced in
    // the table.
    for (const auto& [name, pivot] : master.images)
        images_[name] = makePivoted<display::Image>(pivot, getTexture(atlas, name));
    for (const auto& animation : master.animations)
        animations_[animation.name] = makeAnimation(animation, atlas);
}

bool Lumisk::saveToCache(const QString& folder) const
{
    const auto write = [&folder](const QString& name, const QByteArray& content) {
        return runtime::Storage::write(folder + '/' + name, content);
    };
    for (std::size_t i = 0; i < built_.pages.size(); ++i) {
        const TextureNode& page = collection_.textureNodes()[i];
        const auto& [map, image] = built_.pages[i];
        if (!write(image, vec::encodePng(page.bitmap())) || !write(map, writeRegionMap(page.items(), image)))
            return false;
    }
    // The master is written last, so a page that fails to write leaves no new master that refers
    // to it.
    return write(name_ + ".xml", built_.toXml());
}

void Lumisk::loadFromCache(const QString& folder)
{
    // The work waits for the loop, so a listener added right after this call still hears the
    // event. The folder is captured by value because the caller's string may be gone by then.
    runtime::post(this, [this, folder] { dispatchEventWith(load(folder) ? loadComplete : loadFailed); });
}

bool Lumisk::load(const QString& folder)
{
    // A missing file, malformed XML, an empty page list and a name without a texture all throw
    // runtime::Error and end as false here; exceptions of other types pass through.
    try {
        const auto master = MasterDocument::fromXml(readFile(folder, name_ + ".xml"));
        MultiAtlas atlas;
        for (const auto& [map, image] : master.pages) {
            const auto bitmap = vec::decodePicture(readFile(folder, image));
            if (!bitmap)
                return false;
            // The regions of all pages end up in one map, so the frames of an animation may lie on
            // different pages. For a name that an earlier page has supplied, merge keeps the
            // earlier texture.
            atlas.merge(readRegionMap(readFile(folder, map), *display::Texture::fromImage(*bitmap, mipMaps())));
        }
        makeResults(master, atlas);
        return true;
    } catch (const runtime::Error&) {
        return false;
    }
}

QString Lumisk::defaultFolder()
{
    return runtime::Storage::folder() + "/lumisk";
}

display::Texture::MipMaps Lumisk::mipMaps() const
{
    return generateMipMaps ? display::Texture::MipMaps::Yes : display::Texture::MipMaps::No;
}

} // namespace brivio
