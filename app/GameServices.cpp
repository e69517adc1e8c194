#include "app/GameServices.h"

#include "app/EmbeddingBackends.h"
#include "data/RunIdentity.h"
#include "data/SpriteData.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/services/SettingsStore.h"
#include "promo/UIDtBtn.h"
#include "run/SessionOptions.h"

GameServices::GameServices(const EmbeddingOptions& options, const char* assetsFolder, const char* dataFolder,
                           int width, int height)
    : _options(options) {
    // A game starts from a fresh director and reads the saved data of its own folder.
    eng::Director::purge();
    SpriteData::purge();
    setSessionOptions({.invulnerable = options.invulnerable});
    eng::FileUtils::setAssetsRoot(assetsFolder != nullptr ? assetsFolder : "");
    RunIdentity::readAssetsDigest();
    eng::SettingsStore::getInstance().open(dataFolder != nullptr ? dataFolder : "");
    eng::Director::getInstance()->setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    _ready = installEmbeddingBackends(options, width, height);
}

GameServices::~GameServices() {
    // The saved data goes to disk first; it flushes as it is destroyed.
    SpriteData::purge();
    UIDtBtn::forgetHostAnswers();
    eng::Director::purge();
    eng::AutoreleasePool::drain();
    eng::SpriteFrameCache::purge();
    eng::TextureCache::purge();
    // The one wait for the disk a game makes: for its last write. The store then writes on the caller's
    // thread again, as it does until an embedded game starts.
    eng::SettingsStore& store = eng::SettingsStore::getInstance();
    store.flush();
    store.purge();
    store.writeInBackground(false);
    removeEmbeddingBackends(_options);
    setSessionOptions({});
}

void GameServices::resize(int width, int height) {
    eng::Director::getInstance()->setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    resizeEmbeddingBackends(_options, width, height);
}
