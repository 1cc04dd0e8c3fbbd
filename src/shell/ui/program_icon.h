#pragma once

#include <QIcon>

// The program's icon, drawn here like the product picture: a stack of pages
// on the product's blue. Every window shows it.
QIcon programIcon();
