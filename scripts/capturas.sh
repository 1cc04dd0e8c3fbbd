#!/usr/bin/env bash
# Abre o programa de janelas numa tela virtual (Xvfb) sobre uma instalação e
# grava capturas de tela (PNG).
#
# Uso: scripts/capturas.sh PASTA_DA_INSTALACAO [PASTA_DAS_CAPTURAS]
#
# A instalação é a pasta do Kebo.ini. Os valores MULT/EMPRESA do registro vêm
# do arquivo indicado por SIGFIS_REGISTRO, quando houver, ou do registro.ini da
# instalação (a de demonstração traz o seu). SIGFIS_ESPERA dá os
# segundos de espera até a janela estar pronta (padrão 6).
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"

if [ $# -lt 1 ] || [ ! -d "$1" ]; then
  echo "Uso: $0 PASTA_DA_INSTALACAO [PASTA_DAS_CAPTURAS]" >&2
  exit 2
fi
INSTALACAO="$(cd "$1" && pwd)"
CAPTURAS="${2:-$RAIZ/capturas}"
ESPERA="${SIGFIS_ESPERA:-6}"
PROGRAMA="$BUILD/src/app/sigfis-tce"

instalar_pacotes
if ! command -v import >/dev/null || ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null \
  || ! command -v openbox >/dev/null; then
  como_root apt-get update -q
  como_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends imagemagick xvfb xauth xdotool openbox
fi
[ -x "$PROGRAMA" ] || compilar sigfis-tce
mkdir -p "$CAPTURAS"

# Roda dentro da tela virtual: abre o programa, espera, fotografa a tela.
capturar() {
  local saida="$1"
  shift
  local cliques="$1"
  shift
  QT_QPA_PLATFORM=xcb "$PROGRAMA" --instalacao "$INSTALACAO" "$@" &
  local programa=$!
  sleep "$ESPERA"
  # Cada passo é "x,y,espera": um clique num ponto da tela de 1366x768 e os
  # segundos até o próximo passo; ou "tecla,NOME,espera": uma tecla.
  for clique in $cliques; do
    IFS=, read -r x y espera <<<"$clique"
    if [ "$x" = tecla ]; then
      xdotool key "$y"
    else
      xdotool mousemove "$x" "$y" click 1
    fi
    sleep "$espera"
  done
  import -window root "$saida"
  # O cliente do Firebird embarcado segura o SIGTERM.
  kill "$programa" 2>/dev/null || true
  for _ in 1 2 3 4 5; do
    kill -0 "$programa" 2>/dev/null || break
    sleep 1
  done
  kill -KILL "$programa" 2>/dev/null || true
  wait "$programa" 2>/dev/null || true
  echo "Captura gravada: $saida"
}
export INSTALACAO PROGRAMA ESPERA

# xvfb-run passa por sh, que não leva funções exportadas: a definição vai no comando.
na_tela_virtual() {
  xvfb-run -a -s "-screen 0 1366x768x24" bash -c "$(declare -f capturar); capturar \"\$@\"" capturar "$@"
}

# Como numa mesa de escritório: o openbox põe a barra de título e maximiza a
# janela principal na área de trabalho, que deixa embaixo 40 pixels (a faixa
# preta) para a barra de tarefas.
OPENBOX_RC="$(mktemp -d)/rc.xml"
sed 's|<bottom>0</bottom>|<bottom>40</bottom>|' /etc/xdg/openbox/rc.xml >"$OPENBOX_RC"
export OPENBOX_RC
na_mesa_de_trabalho() {
  xvfb-run -a -s "-screen 0 1366x768x24" bash -c \
    "openbox --config-file \"\$OPENBOX_RC\" >/dev/null 2>&1 & sleep 1; $(declare -f capturar); capturar \"\$@\"" capturar "$@"
}

na_tela_virtual "$CAPTURAS/janela_principal.png" ""
na_tela_virtual "$CAPTURAS/package_information.png" "" x design
# "Gerar Arquivos" da barra lateral abre a janela de geração, com os últimos
# dados da instalação (TCERJPARAM.INI). As capturas da janela de geração são
# da mesa de trabalho: barra de título e barra de tarefas.
na_mesa_de_trabalho "$CAPTURAS/janela_geracao.png" "89,172,3"
# E o "Gerar Arquivos" da janela gera a remessa: lista de arquivos e log de
# erros, depois da mensagem do fim da geração.
na_mesa_de_trabalho "$CAPTURAS/geracao_concluida.png" "89,172,3 244,539,28 tecla,Return,1"
# Enter na linha de um CPF/CNPJ do log mostra o credor como está gravado.
na_mesa_de_trabalho "$CAPTURAS/log_registro_cpf.png" "89,172,3 244,539,28 tecla,Return,1 700,546,1 tecla,Return,3"
# "Verificar Todas as Entidades": a tabela de cada entidade, nada gravado.
na_mesa_de_trabalho "$CAPTURAS/verificar_todas_entidades.png" "89,172,3 488,539,20"
# "Copiar Relacionamentos do Exercício Anterior", no menu "Relacionamento das
# Tabelas": a prévia da cópia a partir do exercício anterior.
na_tela_virtual "$CAPTURAS/copia_relacionamentos.png" "100,86,1 150,201,4"
# "ANEXOS" da barra lateral abre o navegador dos anexos; escolhe o mês de março.
na_tela_virtual "$CAPTURAS/anexos.png" "89,236,3 280,158,1 240,201,1"
# "ANEXO IX" abre a janela da relação de pagamentos com as datas de março.
na_tela_virtual "$CAPTURAS/anexo_ix.png" "89,236,3 280,158,1 240,201,1 400,647,3"
# Digitada sobre a data inicial, uma data que não existe é recusada.
na_tela_virtual "$CAPTURAS/data_recusada.png" "89,236,3 280,158,1 240,201,1 400,647,3 tecla,Return,1 tecla,3,0 tecla,1,0 tecla,0,0 tecla,2,0 tecla,2,0 tecla,0,0 tecla,2,0 tecla,4,2"
# Enter da conta às datas e à entidade, onde imprime: a prévia do demonstrativo.
na_tela_virtual "$CAPTURAS/anexo_ix_previa.png" "89,236,3 280,158,1 240,201,1 400,647,3 tecla,Return,1 tecla,Return,1 tecla,Return,1 tecla,Return,8"
# "MODELO 5" abre a relação de restos a pagar; Enter imprime: a prévia.
na_tela_virtual "$CAPTURAS/modelo5_previa.png" "89,236,3 280,158,1 240,201,1 400,229,3 tecla,Return,10"
# "MODELO 6" abre a conciliação bancária; marca "Imprimir Todas as Contas por
# Entidade", digita a entidade 1 e Enter imprime: a prévia da primeira conta.
na_tela_virtual "$CAPTURAS/modelo6_previa.png" "89,236,3 280,158,1 240,201,1 400,248,3 tecla,Tab,1 tecla,space,2 471,371,1 tecla,1,1 tecla,Return,12"
# "MODELO 12" abre a movimentação dos bens patrimoniais; Enter imprime: a prévia.
na_tela_virtual "$CAPTURAS/modelo12_previa.png" "89,236,3 280,158,1 240,201,1 400,362,3 tecla,Return,10"
# "MODELO 11" abre o arrolamento dos bens patrimoniais; Enter imprime: a prévia.
na_tela_virtual "$CAPTURAS/modelo11_previa.png" "89,236,3 280,158,1 240,201,1 400,343,3 tecla,Return,10"
# "MODELO 21" abre o demonstrativo mensal do almoxarifado; Enter imprime: a prévia.
na_tela_virtual "$CAPTURAS/modelo21_previa.png" "89,236,3 280,158,1 240,201,1 400,533,5 tecla,Return,10"
# Menu "Relacionamento das Tabelas": as janelas de relacionamento e, com F2
# na grade, as listas do TCE de onde se escolhe o código.
na_tela_virtual "$CAPTURAS/relacionamento_entidades.png" "114,86,1 200,107,4"
na_tela_virtual "$CAPTURAS/relacionamento_fontes.png" "114,86,1 200,129,4"
na_tela_virtual "$CAPTURAS/fontes_tce.png" "114,86,1 200,129,4 900,144,1 tecla,F2,3"
# Um código digitado e Esc: a janela pergunta se salva a alteração.
na_tela_virtual "$CAPTURAS/relacionamento_salvar.png" "114,86,1 200,129,4 1040,304,1 tecla,1,0 tecla,0,0 tecla,0,0 tecla,Return,1 tecla,Escape,2"
na_tela_virtual "$CAPTURAS/relacionamento_receita.png" "114,86,1 160,153,5"
na_tela_virtual "$CAPTURAS/relacionamento_plano_contas.png" "114,86,1 140,177,8"
na_tela_virtual "$CAPTURAS/elenco_contas_tce.png" "114,86,1 140,177,8 300,146,1 tecla,F2,3"
# Menu "Tabelas TCE - RJ": a consulta dos itens de receita e de despesa.
na_tela_virtual "$CAPTURAS/itens_receita_tce.png" "296,86,1 380,107,4"
na_tela_virtual "$CAPTURAS/itens_despesa_tce.png" "296,86,1 380,131,4"
# Por último, porque grava no banco: Enter na linha da fonte 0010 abre as
# fontes de recurso nela; o código 100, "OK" e "Voltar" deixam a linha do log
# riscada.
na_mesa_de_trabalho "$CAPTURAS/log_linha_corrigida.png" "89,172,3 244,539,28 tecla,Return,1 700,528,1 tecla,ctrl+End,1 tecla,Up,1 tecla,Up,1 tecla,Return,4 tecla,1,0 tecla,0,0 tecla,0,0 tecla,Return,1 tecla,alt+o,2 tecla,Return,1 tecla,Escape,2 tecla,Up,1"
# Menu "Remessas SIGFIS" > "Remessas do Exercício", depois da linha corrigida:
# "Marcar como Enviada" marca a última remessa de março, que a correção da
# fonte 0010 já deixou diferente dos livros; "Conferir com os Livros" mostra
# março alterado desde o envio.
na_tela_virtual "$CAPTURAS/remessas_exercicio.png" "725,86,1 760,107,4 202,656,2 tecla,Return,1 349,656,8"
# "Ver Comparação": a comparação de março, registro por registro, na prévia.
na_tela_virtual "$CAPTURAS/comparacao_remessa.png" "725,86,1 760,107,4 481,656,10"
