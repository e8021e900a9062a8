// The shot sounds: one pool of players per sound, so that shots in quick succession overlap.
#include "app/appdata.h"

#include "app/multisoundeffect.h"

void AppData::preloadSound(const QUrl& url)
{
    if (!m_sounds.contains(url))
        m_sounds.insert(url, new MultiSoundEffect(this, url, 5));
}

void AppData::playSound(const QUrl& url)
{
    preloadSound(url);
    if (MultiSoundEffect* pool = m_sounds.value(url))
        pool->play();
}
