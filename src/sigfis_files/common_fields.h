#pragma once

#include "generation/record_layout.h"

#include <QString>

// Field sources and query pieces shared by the remittance files.

// The court's management-unit code of the run ("UG").
FieldSource unidadeGestora();
// The four-digit year of the remittance period.
FieldSource anoReferencia();
// Competence yyyymm of the remittance period.
FieldSource competenciaReferencia();
// The exercise year of the accounting database (CADCLI.MEXER).
FieldSource exercicio();
// The budget unit: the first four characters of the column (CODLO).
FieldSource unidadeOrcamentaria(const QString &column = QStringLiteral("CODLO"));
// Competence yyyymm: the year column followed by the month column padded to two digits.
FieldSource competencia(const QString &ano = QStringLiteral("ANO"), const QString &mes = QStringLiteral("MES"));
// Person type of a document: "2" for a CNPJ (14 digits), "1" otherwise.
FieldSource tipoDocumento(const QString &column = QStringLiteral("INSMF"));
// The digits of a column.
FieldSource soNumeros(const QString &column);
// Characters `first` (from 1) to `first + count - 1` of the column's text.
FieldSource caracteres(const QString &column, int first, int count);
// A free-text column without its line breaks, so it stays on one record line.
FieldSource semQuebras(const QString &column);
// The kind of action: the first character of the project/activity code
// (PROJATIV) after cleaning, "3" for special operations (codes starting "0").
FieldSource tipoAcao(QString (*limpa)(const QString &));
// The court code of the funding source in the column.
FieldSource fonteTce(const QString &column = QStringLiteral("FONCODIGO"));

// "(column = :EMPRESA OR column IS NULL)": rows of the run's entity or of none.
QString entityFilter(const QString &column);
// "(column >= :DTINI AND column <= :DTFIM)": the remittance month.
QString periodFilter(const QString &column);
