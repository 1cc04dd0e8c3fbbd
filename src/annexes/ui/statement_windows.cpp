/*
 * Maps each statement of the table to the window class that prints it, building that window from
 * the context's database, period or year, the installation's ini file or data folder, and the
 * current entity. Every statement except Modelo2 goes through showModal. showModal builds the
 * window on the stack with the parent last and runs its modal loop, so the window is destroyed
 * once it closes. Modelo2's window is built but never shown: its print handler is called directly.
 */
#include "annexes/ui/statement_windows.h"

#include "annexes/ui/tfanexo_ix.h"
#include "annexes/ui/tfanexo_pagamentos.h"
#include "annexes/ui/tfrel_d200_modelo2.h"
#include "annexes/ui/tfrel_d200_modelo5.h"
#include "annexes/ui/tfrel_d200_modelo6.h"
#include "annexes/ui/tfrel_d200_modelo11.h"
#include "annexes/ui/tfrel_d200_modelo12.h"
#include "annexes/ui/tfrel_d200_modelo17.h"
#include "annexes/ui/tfrel_d200_modelo18.h"
#include "annexes/ui/tfrel_d200_modelo20.h"
#include "annexes/ui/tfrel_d200_modelo21.h"
#include "annexes/ui/tfrel_d200_quadro_a.h"
#include "shell/database_session.h"
#include "shell/installation.h"
#include "shell/session_values.h"

#include <utility>

namespace {

// The window shown modally and freed when it closes.
template<typename Window, typename... Arguments>
void showModal(QWidget *parent, Arguments &&...arguments)
{
    // Arguments are forwarded in order with the parent appended, so every window's constructor
    // must take its parent as the last parameter; the window lives on the stack and is destroyed
    // when this function returns.
    Window window(std::forward<Arguments>(arguments)..., parent);
    // Blocks until the window closes; the result is not read, as each window prints from its own
    // buttons.
    window.exec();
}

} // namespace

void openStatementWindow(StatementId statement, QWidget *parent, const AnnexContext &context)
{
    // No default: the compiler names a statement left without its window.
    switch (statement) {
    case StatementId::Modelo2: {
        // Printed at once: the window is never shown.
        TFRelD200_Modelo2 window(context.dm.database(), parent);
        // Takes the same path as the print button, so printStatement reports any failure itself.
        window.BtnImprimirClick();
        return;
    }
    case StatementId::Modelo5:
        showModal<TFRelD200_Modelo5>(parent, context.dm.database(), context.periodo.year(), EMPRESA_ATUAL);
        return;
    case StatementId::Modelo6:
        showModal<TFRelD200_Modelo6>(parent, context.dm.database(), context.periodo,
                                     context.installation.keboIni());
        return;
    case StatementId::Modelo11:
        showModal<TFRelD200_Modelo11>(parent, context.dm.database(), context.periodo.year(),
                                      context.installation.keboIni());
        return;
    case StatementId::Modelo17:
        showModal<TFRelD200_Modelo17>(parent, context.dm.database(), context.periodo,
                                      context.installation.DIRETORIO(Folder(FolderKind::Dados)));
        return;
    case StatementId::Modelo18:
        showModal<TFRelD200_Modelo18>(parent, context.dm.database(), context.periodo.year());
        return;
    case StatementId::Modelo12:
        showModal<TFRelD200_Modelo12>(parent, context.dm.database(), context.periodo,
                                      context.installation.keboIni());
        return;
    case StatementId::Modelo20:
        showModal<TFRelD200_Modelo20>(parent, context.dm.database(), context.periodo,
                                      context.installation.keboIni(), EMPRESA_ATUAL);
        return;
    case StatementId::Modelo21:
        showModal<TFRelD200_Modelo21>(parent, context.dm.database(), context.periodo,
                                      context.installation.keboIni(), EMPRESA_ATUAL);
        return;
    case StatementId::AnexoIx:
        showModal<TFAnexo_IX>(parent, context.dm.database(), context.periodo);
        return;
    case StatementId::PagamentosEducacao:
        showModal<TFAnexo_Pagamentos>(parent, context.dm.database(), context.periodo);
        return;
    case StatementId::QuadroA:
        // The window gets the month less one alongside the year: a March period passes 2.
        showModal<TFRelD200_QuadroA>(parent, context.dm.database(), context.periodo.month() - 1,
                                     context.periodo.year());
        return;
    }
}
