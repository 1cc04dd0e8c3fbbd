/*
 * A dialog for choosing the program that opens the generated files. When the program shows it,
 * FormShow fills the field from Kebo.ini under the section and key that text_editor names. The
 * browse button only changes the field, and only Save writes it back to the same place. Nothing is
 * written on close, so edits made without Save are lost.
 */
#include "shell/ui/tfrm_caminho_notas.h"

#include "common/sigfis_error.h"
#include "shell/ui/text_editor.h"
#include "widgets/file_dialogs.h"
#include "widgets/message_box.h"
#include "widgets/screen_fit.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The folders and the files that may be run.
class ProgramsAndFolders : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    // Keeps folders, so the user can still move through them, and any file the system reports as
    // executable. The source model must be a QFileSystemModel, because the cast is not checked.
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const auto *files = static_cast<const QFileSystemModel *>(sourceModel());
        const QModelIndex index = files->index(row, 0, parent);
        return files->isDir(index) || files->fileInfo(index).isExecutable();
    }
};

} // namespace

TfrmCaminhoNotas::TfrmCaminhoNotas(Installation installation, QWidget *parent)
    : QDialog(parent),
      edCaminho(new QLineEdit(this)),
      btnProcurar(new QPushButton(QStringLiteral("..."), this)),
      btnSalvar(new QPushButton(QStringLiteral("&Salvar"), this)),
      m_installation(std::move(installation))
{
    fitToScreen(this);
    setWindowTitle(QStringLiteral("Selecione o Aplicativo de Edição de Texto para Visualizar os Arquivos"));
    edCaminho->setObjectName(QStringLiteral("edCaminho"));
    edCaminho->setMinimumWidth(420);
    btnProcurar->setObjectName(QStringLiteral("btnProcurar"));
    btnProcurar->setToolTip(QStringLiteral("Procurar o aplicativo"));
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    // Save does not become the default button when it takes focus, so Enter in the field does not
    // write the setting through it.
    btnSalvar->setAutoDefault(false);

    auto *hint = new QLabel(QStringLiteral("Selecione o Caminho do Aplicativo para Visualizar o Conteúdo do Arquivo Gerado,\n"
                                           "para visualizar o arquivo basta dar um duplo clique no arquivo desejado\n"
                                           "Ex: C:\\windows\\notepad.exe"),
                            this);
    hint->setObjectName(QStringLiteral("lblDica"));

    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(edCaminho, 1);
    pathRow->addWidget(btnProcurar);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnSalvar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(pathRow);
    layout->addWidget(hint);
    layout->addLayout(buttons);

    connect(btnProcurar, &QPushButton::clicked, this, &TfrmCaminhoNotas::btnProcurarClick);
    connect(btnSalvar, &QPushButton::clicked, this, &TfrmCaminhoNotas::btnSalvarClick);
}

// Spontaneous shows come from the window system, as when the dialog is restored. Only a show asked
// for by the program reloads the field, so edits not yet saved survive a restore.
void TfrmCaminhoNotas::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmCaminhoNotas::FormShow()
{
    edCaminho->setText(m_installation.keboIni().readString(text_editor::kSection, text_editor::kKey));
}

void TfrmCaminhoNotas::btnProcurarClick()
{
    // The browser opens in the folder of the current path, e.g. /usr/bin for /usr/bin/editor.
    QFileDialog dialog(this, QStringLiteral("Abrir"), QFileInfo(edCaminho->text()).path());
    dialog.setFileMode(QFileDialog::ExistingFile);
#ifdef Q_OS_WIN
    dialog.setNameFilter(QStringLiteral("Aplicativos (*.exe)"));
#else
    // Programs here have no extension: list what may be run. A permission
    // flag in the dialog's own filter would hide every entry.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Folders stay listed for moving about, and NoDot drops "." but keeps ".." for going up.
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::NoDot);
    // The dialog owns the proxy and deletes it along with itself.
    dialog.setProxyModel(new ProgramsAndFolders(&dialog));
#endif
    FileDialogs::fit(dialog);
    // A cancelled browse leaves the field as it was. On Windows an accepted C:/Windows/notepad.exe
    // is shown as C:\Windows\notepad.exe.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        edCaminho->setText(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
}

void TfrmCaminhoNotas::btnSalvarClick()
{
    try {
        // The text is stored as it stands, empty or not, with no check that the program exists.
        m_installation.keboIni().writeString(text_editor::kSection, text_editor::kKey, edCaminho->text());
    } catch (const SigfisError &error) {
        MessageBox::error(this, QGuiApplication::applicationDisplayName(), error.message());
        // A failed write shows its message and skips the success notice.
        return;
    }
    MessageBox::information(this, QGuiApplication::applicationDisplayName(), QStringLiteral("Parâmetro Salvo Com Sucesso!"));
}
