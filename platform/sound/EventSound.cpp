#include "platform/sound/EventSound.h"

#include "base/Product.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

#include <canberra.h>

namespace EventSound {

namespace {

// One id for every sound this program plays, so a new one can stop the last.
constexpr uint32_t SoundId = 1;

struct Library
{
    decltype(&ca_context_create) contextCreate = nullptr;
    decltype(&ca_context_destroy) contextDestroy = nullptr;
    decltype(&ca_context_cancel) contextCancel = nullptr;
    decltype(&ca_context_play_full) contextPlay = nullptr;
    decltype(&ca_context_change_props_full) contextChangeProps = nullptr;
    decltype(&ca_proplist_create) proplistCreate = nullptr;
    decltype(&ca_proplist_destroy) proplistDestroy = nullptr;
    decltype(&ca_proplist_sets) proplistSets = nullptr;
    ca_context *context = nullptr;
};

Library *library();

void closeLibrary()
{
    Library *l = library();
    if (l && l->context) {
        l->contextDestroy(l->context);
        l->context = nullptr;
    }
}

// Properties for the context or for one sound; null when they cannot be made.
ca_proplist *properties(const Library &l,
                        std::initializer_list<std::pair<const char *, QByteArray>> values)
{
    ca_proplist *p = nullptr;
    if (l.proplistCreate(&p) != CA_SUCCESS)
        return nullptr;
    for (const auto &[key, value] : values) {
        if (l.proplistSets(p, key, value.constData()) != CA_SUCCESS) {
            l.proplistDestroy(p);
            return nullptr;
        }
    }
    return p;
}

Library *load()
{
    static Library l;
    QLibrary file(QStringLiteral("canberra"), 0);
    if (!file.load())
        return nullptr;
    const auto resolve = [&file](auto &function, const char *name) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(file.resolve(name));
        return function != nullptr;
    };
    if (!resolve(l.contextCreate, "ca_context_create") ||
        !resolve(l.contextDestroy, "ca_context_destroy") ||
        !resolve(l.contextCancel, "ca_context_cancel") ||
        !resolve(l.contextPlay, "ca_context_play_full") ||
        !resolve(l.contextChangeProps, "ca_context_change_props_full") ||
        !resolve(l.proplistCreate, "ca_proplist_create") ||
        !resolve(l.proplistDestroy, "ca_proplist_destroy") ||
        !resolve(l.proplistSets, "ca_proplist_sets"))
        return nullptr;
    if (l.contextCreate(&l.context) != CA_SUCCESS)
        return nullptr;
    if (ca_proplist *p = properties(l, {{CA_PROP_APPLICATION_NAME, QByteArray(Product::Name)}})) {
        l.contextChangeProps(l.context, p);
        l.proplistDestroy(p);
    }
    // The sound server's client runs threads of its own: they are stopped while the program
    // still stands, not left to the end of the process.
    qAddPostRoutine(closeLibrary);
    return &l;
}

Library *library()
{
    static Library *const l = load();
    return l;
}

} // namespace

void play(const QString &absolutePath)
{
    Library *l = library();
    if (!l || !l->context)
        return;
    // Opening the sound device happens here, at the first play, and again at a later play
    // while there is none; its failure is silence.
    l->contextCancel(l->context, SoundId);
    ca_proplist *p = properties(*l, {{CA_PROP_MEDIA_FILENAME, QFile::encodeName(absolutePath)},
                                     {CA_PROP_MEDIA_ROLE, QByteArrayLiteral("event")},
                                     {CA_PROP_CANBERRA_CACHE_CONTROL, QByteArrayLiteral("never")}});
    if (!p)
        return;
    l->contextPlay(l->context, SoundId, p, nullptr, nullptr);
    l->proplistDestroy(p);
}

} // namespace EventSound
