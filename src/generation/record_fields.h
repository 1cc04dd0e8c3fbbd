#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

struct FieldSpec;

// The records of a remittance file, as views into its bytes: a field may
// hold a lone line feed, so only CR LF ends a record.
QList<QByteArrayView> recordsOf(const QByteArray &contents);

// The field's bytes in the record; shorter, or none, past its end.
QByteArrayView fieldOf(QByteArrayView record, const FieldSpec &field);

// The field's text, blanks around it cut.
QString fieldText(QByteArrayView record, const FieldSpec &field);
