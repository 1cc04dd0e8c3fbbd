/*
 * Relationship window for funding sources. It lists the FONCODIGO table ordered by code and lets
 * the user set each source's FONCODIGOTCE. That code is checked against the court's source table,
 * read from a file in the court folder. The court table is loaded again before each reopen and
 * after each F2 pick, and passed to the buffer as the check for that field, so codes not Related
 * are marked and edited Unknown codes block the save. F2 opens a TFLFonte picker, and the chosen
 * CODIGO is written the same way typing would write it.
 */
#include "relationships/ui/tffonte.h"

#include "format/text_format.h"
#include "relationships/ui/grid_colors.h"
#include "relationships/ui/tflfonte.h"

#include <QFileInfo>

namespace {

const RelationshipWindow::Texts kFonteTexts{
    .caption = QStringLiteral("(KEBO - SIGFIS)"),
    .title = QStringLiteral("  Relacionamento dos Códigos da Fonte de Recurso com os Códigos SIGFIS"),
    .hints = {QStringLiteral("F2 - Localizar o Código da Fonte de Recurso")},
    .saveButton = QStringLiteral("&OK"),
    .savedMessage = QStringLiteral("Alteração Salva Com Sucesso!"),
    .courtLine = true
};

} // namespace

// Code is 8 characters wide and the description stretches (width 0). The TCE code column gets a
// four-character CodeEditDelegate.
TFFonte::TFFonte(DatabaseSession &dm, const QString &courtFolder, QWidget *parent)
    : RelationshipWindow(dm,
                         RelationshipEditBuffer(QStringLiteral("FONCODIGO"), {QStringLiteral("FONCODIGO")},
                                                {QStringLiteral("FONCODIGOTCE")}, UpdateCondition::KeyAndReadValues),
                         {{QStringLiteral("FONCODIGO"), QStringLiteral("Código"), 8},
                          {QStringLiteral("FONCODIGODESC"), QStringLiteral("Descrição"), 0},
                          {.field = QStringLiteral("FONCODIGOTCE"), .title = QStringLiteral("Código do TCE"),
                           .width = 14, .boldTitle = true, .maxLength = 4}},
                         kFonteTexts, parent),
      m_courtFolder(courtFolder)
{
    setObjectName(QStringLiteral("FFonte"));
    model()->setSelectedColours(GridColors::kSelectedSource, GridColors::kSelectedMissingCode);
    // FormShow runs from the constructor, so the window opens with its rows loaded.
    FormShow();
}

void TFFonte::loadCourtTable()
{
    const QString path = m_courtFolder + TFLFonte::kFileName;
    // When the file is absent, any table loaded earlier is kept; if none was ever loaded, the
    // check receives a null table.
    if (QFileInfo::exists(path))
        m_cdsXML_FONTE = CourtTable::load(path);
    buffer().setCourtCheck(QStringLiteral("FONCODIGOTCE"), m_cdsXML_FONTE ? &*m_cdsXML_FONTE : nullptr,
                           QStringLiteral("CODIGO"), SO_NUMEROS);
}

void TFFonte::FormShow()
{
    loadCourtTable();
    reopen(QStringLiteral("select * from FONCODIGO ORDER BY FONCODIGO"));
}

void TFFonte::DBGrid1F2()
{
    TFLFonte picker(m_courtFolder, this);
    if (picker.exec() != QDialog::Accepted)
        return;
    // The table is read again before the pick is written, so the new code is checked against the
    // file as it is now. valuesChanged then repaints every row's marking.
    loadCourtTable();
    setCurrentValue(QStringLiteral("FONCODIGOTCE"), picker.currentValue(QStringLiteral("CODIGO")));
    model()->valuesChanged();
}

QString TFFonte::courtDescription(int row) const
{
    if (!m_cdsXML_FONTE)
        return {};
    const int found = buffer().courtRow(row);
    // The description is indented by 17 spaces; a row with no match in the court table gives an
    // empty line.
    return found < 0 ? QString() : QString(17, QLatin1Char(' ')) + m_cdsXML_FONTE->value(found, QStringLiteral("DESCRICAO"));
}

QString TFFonte::saveRefusal() const
{
    const int column = buffer().courtCheckColumn();
    QStringList unknown;
    for (int row = 0; row < buffer().rowCount(); ++row) {
        // Only rows whose TCE code was edited and is Unknown block the save; codes that were not
        // edited are let through. Each is listed as source code, a colon, then the TCE code, one
        // per line.
        if (buffer().isEdited(row, column) && buffer().courtCodeState(row) == CourtCodeState::Unknown)
            unknown << buffer().value(row, QStringLiteral("FONCODIGO")).toString().trimmed() + QStringLiteral(": ")
                           + buffer().value(row, column).toString();
    }
    if (unknown.isEmpty())
        return {};
    return QStringLiteral("Nenhuma alteração foi gravada. Os códigos do TCE abaixo não estão na tabela "
                          "\"FONTE DE RECURSO\" do TCE-RJ:\r\r")
        + unknown.join(QLatin1Char('\r'))
        + QStringLiteral("\r\rCorrija-os (F2 lista os códigos do TCE-RJ) ou apague-os. Suas alterações continuam "
                         "na tela.");
}
