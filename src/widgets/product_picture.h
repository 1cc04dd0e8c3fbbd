#pragma once

#include <QPixmap>
#include <QSize>

// The product's picture, drawn here so the program carries no image files:
// the main window's top panel and the wait window show it.
QPixmap productPicture(QSize size);
