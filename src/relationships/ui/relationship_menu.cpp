#include "relationships/ui/relationship_menu.h"

#include "relationships/ui/tffonte.h"
#include "relationships/ui/tflreceita.h"
#include "relationships/ui/tfm9.h"
#include "relationships/ui/tfplano_contas.h"
#include "relationships/ui/tfsigfisentidade.h"
#include "shell/database_session.h"
#include "shell/installation.h"
#include "common/sigfis_error.h"
#include "shell/ui/tfrm_principal_rj.h"
#include "shell/ui/message_box.h"

#include <QApplication>

namespace {

// Creates the window, shows it modally and destroys it; a failure to read
// its data is told instead.
template <typename Create>
void showModal(QWidget *parent, Create create)
{
    try {
        auto window = create(parent);
        window->exec();
    } catch (const SigfisError &error) {
        MessageBox::error(parent, QApplication::applicationDisplayName(), error.message());
    }
}

} // namespace

void addRelationshipWindows(TFrmPrincipalRJ &window, const Installation &installation, DatabaseSession &dm)
{
    const QString courtFolder = installation.DIRETORIO(FolderKind::Tabelas);
    window.setMenuWindow(QStringLiteral("Relacionamento das Entidades Contábeis (KEBO - SIGFIS)"),
                         [&dm](QWidget *parent) {
                             showModal(parent, [&](QWidget *p) { return std::make_unique<TFSIGFISEntidade>(dm, p); });
                         });
    window.setMenuWindow(QStringLiteral("Relacionamento das Fontes de Recurso (KEBO - SIGFIS)"),
                         [&dm, courtFolder](QWidget *parent) {
                             showModal(parent,
                                       [&](QWidget *p) { return std::make_unique<TFFonte>(dm, courtFolder, p); });
                         });
    window.setMenuWindow(QStringLiteral("Relacionamento da Receita Orçamentária"), [&dm, courtFolder](QWidget *parent) {
        showModal(parent, [&](QWidget *p) { return std::make_unique<TFM9>(dm, courtFolder, p); });
    });
    window.setMenuWindow(QStringLiteral("Relacionamento do Plano de Contas"), [&dm, courtFolder](QWidget *parent) {
        showModal(parent, [&](QWidget *p) { return std::make_unique<TFPlanoContas>(dm, courtFolder, p); });
    });
    for (const auto &[entry, mode] : {std::pair{QStringLiteral("Consulta Tabela de Itens de Receita"), TFLReceita::Mode::Receita},
                                      std::pair{QStringLiteral("Consulta Tabela de Itens de Despesa"), TFLReceita::Mode::Despesa}}) {
        window.setMenuWindow(entry, [courtFolder, mode](QWidget *parent) {
            showModal(parent, [&](QWidget *p) {
                auto consulta = std::make_unique<TFLReceita>(courtFolder, mode, false, p);
                consulta->FormShow();
                return consulta;
            });
        });
    }
}
