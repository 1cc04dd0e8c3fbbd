#include "relationships/ui/relationship_menu.h"

#include "relationships/ui/tffonte.h"
#include "relationships/ui/tflreceita.h"
#include "relationships/ui/tfm9.h"
#include "relationships/ui/tfplano_contas.h"
#include "relationships/ui/tfsigfisentidade.h"
#include "shell/database_session.h"
#include "shell/installation.h"
#include "shell/ui/tfrm_principal_rj.h"

#include <memory>

// Registers six menu entries in the main window, each with a factory that builds its window from
// the given parent when the entry is used. The database session is captured by reference, so it
// must outlive every call of these factories. The court tables' folder is computed once and
// captured by value by the three relationship windows that need it and by both consultations.
void addRelationshipWindows(TFrmPrincipalRJ &window, const Installation &installation, DatabaseSession &dm)
{
    const QString courtFolder = installation.DIRETORIO(FolderKind::Tabelas);
    window.setMenuWindow(QStringLiteral("Relacionamento das Entidades Contábeis (KEBO - SIGFIS)"),
                         [&dm](QWidget *parent) { return new TFSIGFISEntidade(dm, parent); });
    window.setMenuWindow(QStringLiteral("Relacionamento das Fontes de Recurso (KEBO - SIGFIS)"),
                         [&dm, courtFolder](QWidget *parent) { return new TFFonte(dm, courtFolder, parent); });
    window.setMenuWindow(QStringLiteral("Relacionamento da Receita Orçamentária"),
                         [&dm, courtFolder](QWidget *parent) { return new TFM9(dm, courtFolder, parent); });
    window.setMenuWindow(QStringLiteral("Relacionamento do Plano de Contas"),
                         [&dm, courtFolder](QWidget *parent) { return new TFPlanoContas(dm, courtFolder, parent); });
    // The two consultations differ only in the TFLReceita mode.
    for (const auto &[entry, mode] : {std::pair{QStringLiteral("Consulta Tabela de Itens de Receita"), TFLReceita::Mode::Receita},
                                      std::pair{QStringLiteral("Consulta Tabela de Itens de Despesa"), TFLReceita::Mode::Despesa}}) {
        window.setMenuWindow(entry, [courtFolder, mode](QWidget *parent) {
            // The window stays in the unique_ptr until FormShow returns, so an exception thrown
            // there deletes it instead of leaking it.
            auto consulta = std::make_unique<TFLReceita>(courtFolder, mode, false, parent);
            consulta->FormShow();
            return consulta.release();
        });
    }
}
