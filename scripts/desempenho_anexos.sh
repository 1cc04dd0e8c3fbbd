#!/usr/bin/env bash
# Prints the asset and stock statements of March to PDF on demo installations
# of growing scale (the same as scripts/desempenho.sh) and shows, for each,
# the movements behind it, its rows and pages, the seconds to read and lay it
# out, to write the PDF, and the peak memory of the process. With --servidor
# the database is read through a Firebird server on the loopback behind a
# relay, and the turns of the talk (round trips on a real link) are shown.
#   bash scripts/desempenho_anexos.sh [--servidor] [escala ...]   (default: 1 30 100 300)
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"
instalar_pacotes
compilar sigfis-demo sigfis-bench-anexo

servidor=()
if [ "${1:-}" = --servidor ]; then
  servidor=(--servidor)
  shift
fi
escalas=("$@")
[ "${#escalas[@]}" -gt 0 ] || escalas=(1 30 100 300)
# Model and its own options, as sigfis-anexo takes them.
demonstrativos=(
  "11 --opcao existencias-em=atual"
  "12 --opcao impressao=analitico"
  "12 --opcao impressao=sintetico"
  "20"
  "21"
  "17"
  "18 --opcao itens=baixados"
)
if [ "${#servidor[@]}" -gt 0 ]; then
  echo "| escala | movimentos (bens + almoxarifado) | modelo | linhas | páginas | leitura e leiaute | PDF | total | memória máxima | idas e voltas |"
  echo "|---|---|---|---|---|---|---|---|---|---|"
else
  echo "| escala | movimentos (bens + almoxarifado) | modelo | linhas | páginas | leitura e leiaute | PDF | total | memória máxima |"
  echo "|---|---|---|---|---|---|---|---|---|"
fi
for escala in "${escalas[@]}"; do
  destino="$(demo_da_escala "$escala")"
  movimentos="$(grep -E '^  (PT_MOVBEM|ESTMOV) ' "$destino.log" 2>/dev/null | awk '{ s += $2 } END { print s }')"
  for demonstrativo in "${demonstrativos[@]}"; do
    read -r modelo opcoes <<<"$demonstrativo"
    # shellcheck disable=SC2086
    linha="$("$BUILD/src/app/sigfis-bench-anexo" --instalacao "$destino" --mes 03 --modelo $modelo $opcoes \
      "${servidor[@]}" 2>/dev/null)"
    echo "| $escala | ${movimentos:-?} | $modelo${opcoes:+ ${opcoes#--opcao }} $linha"
  done
done
