/*
 * Builds the panel of run inputs and moves values between it and a RunInputs record: putInputs
 * fills the controls and inputs reads them back. The entity code field and its search button both
 * end in showEntity, which sets the code, name and unit together and records the code in
 * m_entidadeMostrada. That record lets edEmpresaExit tell a code typed by hand from the one
 * already shown, so a code is looked up only when it changes. An event filter turns Enter into a
 * move to the next field through the m_enterNext table, and database reads go through the shared
 * DatabaseSession.
 */
#include "generation/ui/run_inputs_form.h"

#include "common/sigfis_error.h"
#include "format/month_period.h"
#include "generation/remittance_run.h"
#include "generation/run_inputs.h"
#include "generation/ui/named_widget.h"
#include "registries/ui/tfrm_pesquisa_empresa.h"
#include "shell/database_session.h"
#include "widgets/message_box.h"
#include "widgets/optional_date_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// A titled frame around a field, as tight as its title allows: the column
// of inputs leaves room for the buttons and the progress on a laptop.
QGroupBox *framed(const QString &title, QWidget *content, QWidget *extra = nullptr)
{
    // The box has no parent until the caller adds it to a layout, which then takes ownership of
    // it.
    auto *box = new QGroupBox(title);
    auto *layout = new QHBoxLayout(box);
    // Small margins keep the frame close around its field; the bottom margin of 4 leaves a little
    // room under the control.
    layout->setContentsMargins(6, 2, 6, 4);
    layout->addWidget(content, 1);
    if (extra)
        layout->addWidget(extra);
    return box;
}

} // namespace

RunInputsForm::RunInputsForm(DatabaseSession &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    setObjectName(QStringLiteral("pnlEntradas"));
    buildControls();
}

RunInputsForm::~RunInputsForm()
{
    // Closing the window takes the focus from the entity field, whose exit
    // handler must not run on this half-destroyed form.
    disconnect(edEmpresa, &QLineEdit::editingFinished, this, &RunInputsForm::edEmpresaExit);
}

void RunInputsForm::buildControls()
{
    // Each item carries its month number 1 to 12 as data, so putInputs can find a month with
    // findData and inputs reads it back with currentData; index -1 means no month chosen.
    cboMes = named(new QComboBox(this), "cboMes");
    for (int month = 1; month <= 12; ++month)
        cboMes->addItem(monthLabel(month), month);
    cboMes->setCurrentIndex(-1);

    edNome = named(new QLineEdit(this), "edNome");
    edCPF = named(new QLineEdit(this), "edCPF");
    evDtInicio = named(new OptionalDateEdit(this), "evDtInicio");
    cbAto = named(new QComboBox(this), "cbAto");
    // Editable with NoInsert: any text can be typed and currentText returns it, but Enter never
    // adds it to the list of act types.
    cbAto->setEditable(true);
    cbAto->setInsertPolicy(QComboBox::NoInsert);
    cbAto->addItems(RunInputs::kTiposAto);
    cbAto->setCurrentIndex(-1);

    edCaminho = named(new QLineEdit(this), "edCaminho");
    btnAbrir = named(new QPushButton(style()->standardIcon(QStyle::SP_DirOpenIcon), QString(), this), "btnAbrir");
    edUnidade = named(new QLineEdit(this), "edUnidade");
    edEmpresa = named(new QLineEdit(this), "edEmpresa");
    edEmpresa->setMaximumWidth(80);
    // Only a code reaches the run: digits, as many as an integer holds.
    edEmpresa->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), edEmpresa));
    btnEntidade = named(new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView), QString(), this),
                        "btnEntidade");
    lblNome = named(new QLabel(this), "lblNome");
    lblNome->setWordWrap(true);
    chContas = named(new QCheckBox(QStringLiteral("Ignorar Contas Sem Relacionamento"), this), "chContas");

    // Row 0 holds the name label across all three columns and row 1 the name field; rows 2 and 3
    // put each label above its field, column by column.
    auto *responsavel = new QGridLayout;
    responsavel->setVerticalSpacing(2);
    responsavel->addWidget(new QLabel(QStringLiteral("Nome do Secretário Municipal Responsável:")), 0, 0, 1, 3);
    responsavel->addWidget(edNome, 1, 0, 1, 3);
    responsavel->addWidget(new QLabel(QStringLiteral("CPF: (99999999999)")), 2, 0);
    responsavel->addWidget(new QLabel(QStringLiteral("Dt Ini. Mandato:")), 2, 1);
    responsavel->addWidget(new QLabel(QStringLiteral("Tipo de Ato Jurídico:")), 2, 2);
    responsavel->addWidget(edCPF, 3, 0);
    responsavel->addWidget(evDtInicio, 3, 1);
    responsavel->addWidget(cbAto, 3, 2);

    // No margins of its own, so the frame's margins alone surround the code, button and name.
    auto *entidade = new QWidget;
    auto *entidadeLayout = new QHBoxLayout(entidade);
    entidadeLayout->setContentsMargins(0, 0, 0, 0);
    entidadeLayout->addWidget(edEmpresa);
    entidadeLayout->addWidget(btnEntidade);
    entidadeLayout->addWidget(lblNome, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(framed(QStringLiteral(" Selecione a Referência "), cboMes));
    layout->addLayout(responsavel);
    layout->addWidget(framed(QStringLiteral(" Salvo Arquivos em: "), edCaminho, btnAbrir));
    layout->addWidget(framed(QStringLiteral(" Entidade Contábil: "), entidade));
    layout->addWidget(framed(QStringLiteral(" Unidade Gestora: "), edUnidade));
    layout->addWidget(chContas);

    setTabOrder(cboMes, edNome);
    setTabOrder(edNome, edCPF);
    setTabOrder(edCPF, evDtInicio);
    setTabOrder(evDtInicio, cbAto);
    setTabOrder(cbAto, edCaminho);
    setTabOrder(edCaminho, edEmpresa);
    setTabOrder(edEmpresa, edUnidade);
    // Enter goes to the next field; the line edits inside the date edit and
    // the combo box see the key first.
    const std::pair<QWidget *, QWidget *> enterOrder[] = {{edNome, edCPF},   {edCPF, evDtInicio},
                                                          {evDtInicio, cbAto}, {cbAto, edCaminho},
                                                          {edCaminho, edEmpresa}, {edEmpresa, edUnidade}};
    // Both the field and its inner line edit map to the same target; for example, Enter in the
    // date edit's line edit moves to cbAto. edUnidade is never a source, so Enter there is handled
    // as usual.
    for (const auto &[from, to] : enterOrder) {
        m_enterNext.insert(from, to);
        from->installEventFilter(this);
        // Only a line edit that is a direct child is filtered, such as the one inside the editable
        // combo box; a plain line edit has none and is filtered once.
        if (QLineEdit *inner = from->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly)) {
            m_enterNext.insert(inner, to);
            inner->installEventFilter(this);
        }
    }

    connect(btnAbrir, &QPushButton::clicked, this, &RunInputsForm::btnAbrirClick);
    connect(btnEntidade, &QPushButton::clicked, this, &RunInputsForm::btnEntidadeClick);
    connect(edEmpresa, &QLineEdit::editingFinished, this, &RunInputsForm::edEmpresaExit);
}

void RunInputsForm::putInputs(const RunInputs &inputs)
{
    if (!inputs.nome.isEmpty())
        edNome->setText(inputs.nome);
    edCPF->setText(inputs.cpf);
    cbAto->setCurrentText(inputs.tipoAto);
    edCaminho->setText(inputs.caminho);
    edUnidade->setText(inputs.unidade);
    // No entity code gives an empty field rather than a zero.
    edEmpresa->setText(inputs.entidade ? QString::number(*inputs.entidade) : QString());
    lblNome->setText(inputs.nomeEntidade);
    // The remembered code counts as shown, so leaving the field afterwards does not clear the name
    // and unit just put in.
    m_entidadeMostrada = edEmpresa->text();
    // A month outside 1 to 12 is not found, and findData's -1 leaves the combo box blank.
    cboMes->setCurrentIndex(inputs.mes ? cboMes->findData(*inputs.mes) : -1);
    evDtInicio->setDateText(inputs.dataInicioMandato);
}

RunInputs RunInputsForm::inputs() const
{
    RunInputs inputs;
    // With no month chosen, mes stays empty in the record.
    if (cboMes->currentIndex() >= 0)
        inputs.mes = cboMes->currentData().toInt();
    inputs.nome = edNome->text();
    inputs.cpf = edCPF->text();
    inputs.dataInicioMandato = evDtInicio->dateText();
    inputs.tipoAto = cbAto->currentText();
    inputs.caminho = edCaminho->text();
    inputs.unidade = edUnidade->text();
    inputs.entidade = entityCodeOfText(edEmpresa->text());
    // The name is taken from the label, so it is always the name of the entity last shown, or
    // blank.
    inputs.nomeEntidade = lblNome->text();
    inputs.ignorarContasSemRelacionamento = chContas->isChecked();
    return inputs;
}

QString RunInputsForm::outputFolder() const
{
    return edCaminho->text();
}

void RunInputsForm::setOutputFolder(const QString &folder)
{
    edCaminho->setText(folder);
}

void RunInputsForm::focusField(InputField field)
{
    // InputField::Nenhum maps to no control, so the focus stays where it is.
    if (QWidget *control = controlOf(field))
        control->setFocus();
}

QWidget *RunInputsForm::controlOf(InputField field) const
{
    switch (field) {
    case InputField::Mes:
        return cboMes;
    case InputField::Nome:
        return edNome;
    case InputField::Cpf:
        return edCPF;
    case InputField::DataMandato:
        return evDtInicio;
    case InputField::TipoAto:
        return cbAto;
    case InputField::Caminho:
        return edCaminho;
    case InputField::Entidade:
        return edEmpresa;
    case InputField::Unidade:
        return edUnidade;
    case InputField::Nenhum:
        break;
    }
    return nullptr;
}

bool RunInputsForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        QWidget *next = m_enterNext.value(watched);
        // Only Return or Enter on a mapped widget is consumed; returning true keeps the combo box
        // or date edit from acting on the key itself.
        if (next && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            next->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    // Every other key and event goes on to its widget unchanged.
    return QWidget::eventFilter(watched, event);
}

void RunInputsForm::btnAbrirClick()
{
    const QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("Salvar Arquivos em"),
                                                             edCaminho->text());
    // A cancelled dialog returns an empty string and the folder field stays as it was.
    if (chosen.isEmpty())
        return;
    // For example, "C:/Dados" chosen on Windows becomes "C:\Dados\"; a path that already ends in
    // the separator gets no second one.
    QString folder = QDir::toNativeSeparators(chosen);
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    edCaminho->setText(folder);
}

void RunInputsForm::btnEntidadeClick()
{
    // A failure while searching is shown as a message, and the focus still returns to the code
    // field.
    try {
        TFrmPesquisaEmpresa search(m_session.database(), this);
        if (search.exec() == QDialog::Accepted) {
            // An accepted search with no current entity shows nothing new.
            if (const auto entity = search.current())
                showEntity(*entity);
        }
    } catch (const SigfisError &error) {
        MessageBox::error(this, QGuiApplication::applicationDisplayName(), error.message());
    }
    // After showEntity the shown code equals the text, so leaving this field later triggers no
    // second lookup.
    edEmpresa->setFocus();
}

void RunInputsForm::showEntity(const EntityRecord &entity)
{
    edEmpresa->setText(QString::number(entity.empresa));
    m_entidadeMostrada = edEmpresa->text();
    lblNome->setText(entity.nome);
    // The unit of the entity shown before is never kept for this one.
    edUnidade->setText(entity.codaudesp);
    // An entity without a unit code gets a blank unit and a warning.
    if (entity.codaudesp.isEmpty())
        MessageBox::warning(this, QStringLiteral("Atenção"), RemittanceRun::unitRelationshipWarning());
}

// A code typed by hand: its own name and unit, as the entity button gives
// them; those of the entity shown before never stay beside it.
void RunInputsForm::edEmpresaExit()
{
    const QString typed = edEmpresa->text();
    // Leaving the field unchanged, or right after putInputs or showEntity, does nothing.
    if (typed == m_entidadeMostrada)
        return;
    // Recorded before the lookup, so leaving again with the same unknown code does not repeat the
    // message.
    m_entidadeMostrada = typed;
    lblNome->clear();
    edUnidade->clear();
    const std::optional<int> empresa = entityCodeOfText(typed);
    // Erased: "Gerar Arquivos" asks for one.
    if (!empresa)
        return;
    // A known code fills its name and unit as if chosen with the search button.
    if (const auto entity = m_session.entidade(*empresa)) {
        showEntity(*entity);
        return;
    }
    // An unknown code leaves the name and unit blank and puts the focus back on the field.
    MessageBox::information(this, QStringLiteral("Atenção"), RemittanceRun::unknownEntityMessage(*empresa));
    edEmpresa->setFocus();
}
