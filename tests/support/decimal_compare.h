#pragma once

#include "format/decimal.h"

#include <QMetaType>
#include <QTest>

// Decimals as columns of test data tables.
Q_DECLARE_METATYPE(Decimal)

// A failed QCOMPARE of two decimals shows their exact texts.
inline char *toString(const Decimal &value)
{
    return QTest::toString(value.toString());
}
