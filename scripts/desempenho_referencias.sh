#!/usr/bin/env bash
# Measures what the references between the files add to March on the demo
# of each scale: first with January and February not sent (each read again
# from the books), then generated and marked as sent (read from their kept
# runs). A pair of checks of March each time, with and without the references.
#   bash scripts/desempenho_referencias.sh [escala ...]   (default: 1 300)
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"
instalar_pacotes
compilar sigfis-demo sigfis-gerar sigfis-bench-referencias

escalas=("$@")
[ "${#escalas[@]}" -gt 0 ] || escalas=(1 300)
for escala in "${escalas[@]}"; do
  destino="$(demo_da_escala "$escala")"
  ano="$(sed -n 's/^Ano=//p' "$destino/Kebo.ini" | tr -d '\r')"
  # A demo measured before keeps its runs: January and February unsent again.
  rm -f "$destino/REMESSAS_SIGFIS/$ano/"remessa-0[12]-entidade-1-*.enviada
  echo "escala $escala"
  "$BUILD/src/app/sigfis-bench-referencias" --instalacao "$destino" --mes 03 --entidade 1
  saida="$(mktemp -d)"
  for mes in 01 02; do
    "$BUILD/src/app/sigfis-gerar" --instalacao "$destino" --mes "$mes" --entidade 1 --saida "$saida" \
      --responsavel "Márcia Conceição Simões" --cpf "111.444.777-35" --inicio-mandato 01/01/2021 \
      --tipo-ato "1 - Lei" >/dev/null || [ $? -eq 1 ]
    "$BUILD/src/app/sigfis-gerar" --instalacao "$destino" --marcar-enviada --mes "$mes" --entidade 1 >/dev/null
  done
  rm -rf "$saida"
  "$BUILD/src/app/sigfis-bench-referencias" --instalacao "$destino" --mes 03 --entidade 1
done
