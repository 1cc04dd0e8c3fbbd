#pragma once

#include <QLatin1String>

// The widget with its control's name, by which tests and screenshots find it.
template<typename Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}
