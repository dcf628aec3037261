/*
 * Picks the XPM data for a picture; Program leaves the switch for the last return, which also
 * serves values outside the enum.
 */
#include "app/Icons.h"

#include "app/icons/open.xpm"
#include "app/icons/program.xpm"
#include "app/icons/read.xpm"
#include "app/icons/save.xpm"

QPixmap pictureOf(Picture picture)
{
    switch (picture) {
    case Picture::Open:
        return QPixmap(open_xpm);
    case Picture::Save:
        return QPixmap(save_xpm);
    case Picture::Read:
        return QPixmap(read_xpm);
    case Picture::Program:
        break;
    }
    return QPixmap(program_xpm);
}
