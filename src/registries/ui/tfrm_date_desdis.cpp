#include "registries/ui/tfrm_date_desdis.h"

#include "registries/budget_sheet_date_model.h"
#include "widgets/dialog_parts.h"
#include "widgets/lookup_grid.h"
#include "shell/database_session.h"
#include "widgets/message_box.h"
#include "widgets/optional_date_edit.h"
#include "widgets/screen_fit.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A sheet without a date shows it in red; its editor opens empty on it and
// can empty a date again, which saves as no date.
class DateCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return new OptionalDateEdit(parent);
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        static_cast<OptionalDateEdit *>(editor)->setChosenDate(index.data(Qt::EditRole).toDate());
    }
    // A date typed that does not exist is refused, and the sheet keeps its own.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        auto *date = static_cast<OptionalDateEdit *>(editor);
        if (date->finishTyping())
            model->setData(index, date->chosenDate());
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(Qt::DisplayRole).toString().isEmpty())
            option->backgroundBrush = QColor(255, 128, 128);
    }
};

} // namespace

TfrmDateDesdis::TfrmDateDesdis(DatabaseSession &dm, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_cdsConta(new BudgetSheetDateModel(this)), m_grid(new QTableView)
{
    fitToScreen(this);
    setWindowTitle(QStringLiteral("Fichas de Despesa"));
    // The next read connects again.
    m_dm.disconnect();

    QLabel *title = titlePanel(QStringLiteral("   Relação de Fichas de Despesa [Dotação Orçamentária]"));

    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setModel(m_cdsConta);
    m_grid->setItemDelegateForColumn(BudgetSheetDateModel::Data, new DateCellDelegate(m_grid));
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);
    m_grid->verticalHeader()->hide();
    paintGrid(m_grid, QColor(218, 218, 197), QColor(249, 249, 247), QColor(255, 182, 108));
    const int characters[] = {14, 5, 12, 8, 8, 10, 11, 7, 10, 6};
    const int digit = m_grid->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (int column = 0; column < BudgetSheetDateModel::ColumnCount; ++column)
        m_grid->setColumnWidth(column, characters[column] * digit + 16);
    m_grid->horizontalHeader()->setStretchLastSection(true);

    EvDateEdit1 = new OptionalDateEdit;
    EvDateEdit1->setObjectName(QStringLiteral("EvDateEdit1"));
    EvDateEdit1->setMinimumWidth(130);

    BitAlterar = dialogButton(QStringLiteral("Alterar Todas"), QStringLiteral("BitAlterar"));
    btnOK = dialogButton(QStringLiteral("&Salvar"), QStringLiteral("btnOK"));
    btncancelar = dialogButton(QStringLiteral("&Voltar"), QStringLiteral("btncancelar"));
    connect(BitAlterar, &QPushButton::clicked, this, &TfrmDateDesdis::BitAlterarClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmDateDesdis::btnOKClick);
    connect(btncancelar, &QPushButton::clicked, this, &TfrmDateDesdis::btncancelarClick);

    auto *choice = new QVBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("Selecione a Referência que Deseja Importar no SIGFIS")));
    auto *dateRow = new QHBoxLayout;
    dateRow->addWidget(EvDateEdit1);
    dateRow->addWidget(BitAlterar);
    dateRow->addStretch(1);
    choice->addLayout(dateRow);
    auto *note = new QLabel(QStringLiteral("Altere a Coluna Data de Acordo com a Referência que\n"
                                           "Deseja que a Ficha seja Exportada para o SIGFIS."));
    note->setObjectName(QStringLiteral("lblObservacao"));

    auto *bottom = new QHBoxLayout;
    bottom->addLayout(choice);
    bottom->addSpacing(24);
    bottom->addWidget(note);
    bottom->addStretch(1);
    bottom->addWidget(btnOK);
    bottom->addWidget(btncancelar);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(title);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(8, 0, 8, 0);
    body->addWidget(m_grid, 1);
    body->addLayout(bottom);
    layout->addLayout(body, 1);
    resize(980, 600);
}

void TfrmDateDesdis::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmDateDesdis::FormShow()
{
    try {
        m_cdsConta->load(m_dm.database());
    } catch (const SigfisError &error) {
        MessageBox::error(this, QGuiApplication::applicationDisplayName(), error.message());
    }
}

void TfrmDateDesdis::BitAlterarClick()
{
    const QDate date = EvDateEdit1->chosenDate();
    if (!date.isValid()) {
        MessageBox::warning(this, QStringLiteral("Atenção"), QStringLiteral("Data Inválida!"));
        EvDateEdit1->setFocus();
        return;
    }
    m_cdsConta->setAllDates(date);
}

void TfrmDateDesdis::btnOKClick()
{
    // A date being typed in the grid is taken first.
    m_grid->setFocus();
    try {
        const QStringList refused = m_cdsConta->save(m_dm.database());
        if (refused.isEmpty()) {
            MessageBox::information(this, QStringLiteral("Atenção"), QStringLiteral("Informações Salvas Com Sucesso!"));
            return;
        }
        MessageBox::warning(this, QStringLiteral("Atenção"),
                            QStringLiteral("Nenhuma alteração foi salva: o banco de dados recusou %1 ficha(s).\n"
                                           "As alterações continuam na tela para correção.\n\n")
                                    .arg(refused.size())
                                + refused.join(QLatin1Char('\n')));
    } catch (const SigfisError &error) {
        MessageBox::error(this, QGuiApplication::applicationDisplayName(), error.message());
    }
}

void TfrmDateDesdis::btncancelarClick()
{
    m_cdsConta->revert();
    reject();
}
