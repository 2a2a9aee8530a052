/*
 * Registers the art resource on the first call only, through a static initialiser.
 */
#include "art_resources.h"

#include <QtGlobal>

void useWindowArt()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(art);
        return true;
    }();
    Q_UNUSED(registered);
}
