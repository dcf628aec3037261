// The pictures compiled into the program, built straight from their XPM data: no image-format
// plugin is looked up at start-up.
#pragma once

#include <QPixmap>

enum class Picture { Open, Save, Read, Program };

QPixmap pictureOf(Picture picture);
