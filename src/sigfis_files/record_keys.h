#pragma once

#include <QList>
#include <QString>

// The fields (layout numbers) that identify a record of a remittance file,
// so that two remittances of one month pair the same commitment, contract
// or account however their values changed; empty for a file whose records
// have no identity of their own, which are then compared whole.
QList<int> recordKeyFields(const QString &fileName);
