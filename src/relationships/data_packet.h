#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// Field types of the client-dataset data packet; the comment gives the
// spelling of the "fieldtype" attribute and the QVariant a row value holds.
enum class DataPacketFieldType {
    String,      // "string"      QString
    WideString,  // "string.uni"  QString (WIDTH counts bytes, two per character)
    Int8,        // "i1"          qint64
    Int16,       // "i2"          qint64
    Int32,       // "i4"          qint64
    Int64,       // "i8"          qint64
    UInt8,       // "ui1"         qint64
    UInt16,      // "ui2"         qint64
    UInt32,      // "ui4"         qint64
    Float,       // "r8"          double
    Bcd,         // "fixed"       double (DECIMALS, WIDTH)
    FmtBcd,      // "fixedFMT"    double (DECIMALS, WIDTH)
    Date,        // "date"        QDate      "20240305"
    Time,        // "time"        QTime      "14:30:00000"
    DateTime,    // "dateTime"    QDateTime  "20240305T14:30:00000"
    SqlDateTime, // "SQLdateTime" QDateTime
    Boolean,     // "boolean"     bool       "TRUE" / "FALSE"
    Blob,        // "bin.hex"     QString for the memo subtypes, else QByteArray (base64)
};

struct DataPacketField
{
    QString name;
    DataPacketFieldType type = DataPacketFieldType::String;
    int width = 0;    // WIDTH; 0 = not written
    int decimals = 0; // DECIMALS of "fixed"/"fixedFMT"; 0 = not written
    QString subtype;  // SUBTYPE: "Text", "WideText", "Binary", "FixedChar", ...
    bool required = false;

    // Blobs of the text subtypes hold a QString, the others a QByteArray.
    bool isMemo() const;

    friend bool operator==(const DataPacketField &, const DataPacketField &) = default;
};

// A client-dataset XML data packet (TClientDataSet dfXML / dfXMLUTF8 files):
// field definitions, dataset parameters and rows. An invalid QVariant is a
// null value (no attribute on the ROW element).
//
// Reading applies the change log the packet may carry (RowState flags:
// 1 original, 2 deleted, 4 inserted, 8 modified) so that `rows` holds the
// data as the dataset shows it; the CHANGE_LOG parameter is then dropped,
// since the rows written back carry no RowState.
//
// Text encoding on reading: a byte-order mark or the declared encoding wins
// (UTF-8, Windows-1252, ISO-8859-1). Without either, as Delphi writes its
// plain form, the bytes are taken as UTF-8 when they are valid UTF-8 and hold
// at least one multi-byte sequence, otherwise as Windows-1252: accented
// Windows-1252 text is practically never valid UTF-8. Writing is always UTF-8
// with encoding="UTF-8" declared, which Delphi's loader reads.
struct DataPacket
{
    QList<DataPacketField> fields;
    QList<QPair<QString, QString>> params; // PARAMS attributes, in file order
    QList<QVariantList> rows;              // one value per field

    int fieldIndex(const QString &name) const; // -1 when missing

    // Any fault throws SigfisError naming the file (sourceName) and the line.
    static DataPacket load(const QString &path);
    static DataPacket parse(const QByteArray &bytes, const QString &sourceName);

    // Written to a temporary file and renamed over the target, so a failure
    // never leaves a truncated file. A value that does not fit its field's
    // type throws SigfisError before anything is written.
    // Synced forces the bytes to disk before the rename, for files the user
    // keeps; NotSynced leaves that to the system, for files rewritten by every
    // run (a disk flush costs more than the rest of a small save).
    enum class Durability { Synced, NotSynced };
    void save(const QString &path, Durability durability = Durability::Synced) const;
    QByteArray serialize() const;
};
