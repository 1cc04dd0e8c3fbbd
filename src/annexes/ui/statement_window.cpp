/*
 * Base dialog of the statements: a title panel over a column of choices that subclasses fill with
 * addChoiceGroup, addEntityChoice and addButtons. printStatement runs a build under one read
 * snapshot and previews the result, turning input and database errors into message boxes. Enter
 * navigation between controls lives in a map that the event filter reads.
 */
#include "annexes/ui/statement_window.h"

#include "annexes/entity_choice.h"
#include "annexes/statement_input_error.h"
#include "report/report.h"
#include "report/ui/report_preview.h"
#include "shell/read_snapshot.h"
#include "widgets/message_box.h"
#include "widgets/optional_date_edit.h"
#include "widgets/title_panel.h"
#include "widgets/tfrmaguarde.h"
#include "widgets/screen_fit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <optional>

StatementWindow::StatementWindow(QSqlDatabase database, const QString &caption, const QString &title,
                                 QWidget *parent)
    : QDialog(parent), m_database(database), m_choices(new QVBoxLayout)
{
    fitToScreen(this);
    setWindowTitle(caption);
    auto *panel = new TitlePanel(title, this);
    panel->setObjectName(QStringLiteral("PnTitulo"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(panel);
    m_choices->setContentsMargins(12, 8, 12, 0);
    // The stretch factor 1 gives the choices all the spare height below the title panel.
    layout->addLayout(m_choices, 1);
}

void StatementWindow::printStatement(const std::function<report::Report()> &build, Wait wait)
{
    // Built inside the try, so the wait window and the snapshot are destroyed before the preview
    // opens. The preview itself sits outside the handlers.
    std::optional<report::Report> report;
    try {
        std::optional<WaitWindow> waitWindow;
        if (wait == Wait::Shown)
            waitWindow.emplace();
        const ReadSnapshot moment(m_database); // the statement reads one moment of the books
        report.emplace(build());
    } catch (const StatementInputError &error) {
        MessageBox::information(this, QStringLiteral("Atenção"), error.message());
        if (auto *control = findChild<QWidget *>(error.control()))
            control->setFocus();
        return;
    } catch (const SigfisError &error) {
        MessageBox::error(this, QStringLiteral("Erro"), error.message());
        return;
    }
    ReportPreview::preview(this, *report);
}

QPushButton *StatementWindow::addButtons(const QString &printCaption, const QString &printName,
                                         const QString &backName, const QList<QPushButton *> &before)
{
    auto *print = new QPushButton(printCaption, this);
    print->setObjectName(printName);
    auto *back = new QPushButton(QStringLiteral("&Voltar"), this);
    back->setObjectName(backName);
    // Not auto-default, so Enter in a field never triggers Voltar and closes the dialog.
    back->setAutoDefault(false);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // Extra buttons come before print and Voltar; the stretch pushes all of them to the right.
    for (QPushButton *button : before)
        buttons->addWidget(button);
    buttons->addWidget(print);
    buttons->addWidget(back);
    m_choices->addSpacing(8);
    m_choices->addLayout(buttons);
    return print;
}

void StatementWindow::addChoiceGroup(const QString &title, const QString &name,
                                     const QList<QRadioButton *> &buttons, Qt::Orientation orientation)
{
    auto *group = new QGroupBox(title, this);
    group->setObjectName(name);
    auto *items = new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, group);
    for (QRadioButton *button : buttons)
        items->addWidget(button);
    // The first button starts checked, so buttons must not be empty.
    buttons.first()->setChecked(true);
    m_choices->addWidget(group);
}

QComboBox *StatementWindow::addEntityChoice(std::optional<int> current)
{
    m_cboEntidade = new QComboBox(this);
    m_cboEntidade->setObjectName(QStringLiteral("cboEntidade"));
    m_cboEntidade->setPlaceholderText(QStringLiteral("Escolha a Entidade"));
    // The consolidated item is the statements' own choice where they have one.
    const QStringList entities = entity_choice::items(m_database).mid(1);
    m_cboEntidade->addItems(entities);
    // Nothing is selected until the current entity is found; with no current entity the
    // placeholder shows.
    m_cboEntidade->setCurrentIndex(-1);
    // The loop does not stop at a match, so if two items map to the same entity, the last one is
    // selected.
    for (qsizetype i = 0; current && i < entities.size(); ++i) {
        if (entity_choice::entityOfItem(entities.at(i)) == current)
            m_cboEntidade->setCurrentIndex(int(i));
    }
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Entidade:"), this));
    row->addWidget(m_cboEntidade, 1);
    m_choices->addLayout(row);
    return m_cboEntidade;
}

std::optional<int> StatementWindow::chosenEntity() const
{
    // Returns empty both when addEntityChoice was never called and when nothing is chosen.
    if (!m_cboEntidade || m_cboEntidade->currentIndex() < 0)
        return std::nullopt;
    return entity_choice::entityOfItem(m_cboEntidade->currentText());
}

int StatementWindow::requiredEntity() const
{
    const std::optional<int> entity = chosenEntity();
    if (!entity)
        throw StatementInputError(QStringLiteral("Escolha a Entidade!"), QStringLiteral("cboEntidade"));
    return *entity;
}

void StatementWindow::enterMovesTo(QWidget *from, QWidget *to)
{
    // Inserting replaces any earlier target for the same widget.
    m_enterOrder.insert(from, to);
    from->installEventFilter(this);
}

bool StatementWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const auto next = m_enterOrder.constFind(watched);
        // Only Return or Enter on a mapped widget is consumed; every other key goes on to the
        // normal handling.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && next != m_enterOrder.constEnd()) {
            (*next)->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

OptionalDateEdit *StatementWindow::optionalDateEdit(const QString &name, QWidget *parent)
{
    auto *edit = new OptionalDateEdit(parent);
    edit->setObjectName(name);
    return edit;
}
