#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

class DatabaseSession;
class OptionalDateEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct EntityRecord;
struct RunInputs;
enum class InputField;

// The inputs of a run as the generation window shows them: the month, the
// responsible secretary, the output folder, the entity with its name and
// unit, and whether accounts without a relationship are left out. Enter
// moves to the next field; a code typed or chosen brings its entity's name
// and unit.
class RunInputsForm : public QWidget
{
    Q_OBJECT

public:
    explicit RunInputsForm(DatabaseSession &session, QWidget *parent = nullptr);
    ~RunInputsForm() override;

    RunInputs inputs() const;
    // The remembered inputs; a blank name leaves the one shown.
    void putInputs(const RunInputs &inputs);

    QString outputFolder() const;
    void setOutputFolder(const QString &folder);
    // The focus to the field a check refused; none leaves it where it is.
    void focusField(InputField field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void btnAbrirClick();
    void btnEntidadeClick();
    void edEmpresaExit();
    void showEntity(const EntityRecord &entity);
    QWidget *controlOf(InputField field) const;

    DatabaseSession &m_session;
    QString m_entidadeMostrada; // the code whose name and unit are shown
    QHash<QObject *, QWidget *> m_enterNext;

    QComboBox *cboMes = nullptr;
    QLineEdit *edNome = nullptr;
    QLineEdit *edCPF = nullptr;
    OptionalDateEdit *evDtInicio = nullptr;
    QComboBox *cbAto = nullptr;
    QLineEdit *edCaminho = nullptr;
    QPushButton *btnAbrir = nullptr;
    QLineEdit *edUnidade = nullptr;
    QLineEdit *edEmpresa = nullptr;
    QLabel *lblNome = nullptr;
    QPushButton *btnEntidade = nullptr;
    QCheckBox *chContas = nullptr;
};
