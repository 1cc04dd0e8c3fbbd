#!/usr/bin/env bash
# Measures the comparison of March on the demo of each scale: generates the
# month, marks it as sent, changes one commitment's value in the books,
# generates it again, then runs sigfis-bench-comparacao: (a) the two kept
# runs compared, (b) the sent run and the books (a check and the comparison).
#   bash scripts/desempenho_remessas.sh [escala ...]   (default: 1 300)
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"
instalar_pacotes
compilar sigfis-demo sigfis-gerar sigfis-bench-comparacao

escalas=("$@")
[ "${#escalas[@]}" -gt 0 ] || escalas=(1 300)
for escala in "${escalas[@]}"; do
  destino="$(demo_da_escala "$escala")"
  saida="$(mktemp -d)"
  gerar=("$BUILD/src/app/sigfis-gerar" --instalacao "$destino" --mes 03 --entidade 1 --saida "$saida"
    --responsavel "Márcia Conceição Simões" --cpf "111.444.777-35" --inicio-mandato 01/01/2021 --tipo-ato "1 - Lei")
  "${gerar[@]}" >/dev/null || [ $? -eq 1 ]
  "$BUILD/src/app/sigfis-gerar" --instalacao "$destino" --marcar-enviada --mes 03 --entidade 1 >/dev/null
  ano="$(sed -n 's/^Ano=//p' "$destino/Kebo.ini" | tr -d '\r')"
  echo "UPDATE DESPES SET VADEM = VADEM + 1 WHERE PKEMP = (SELECT MIN(A.PKEMP) FROM DESPES A
    JOIN DESDIS B ON B.FICHA = A.FICHA WHERE B.EMPRESA = 1 AND A.VADEM > 0 AND A.DATAE BETWEEN '$ano-03-01' AND '$ano-03-31');
    COMMIT;" |
    isql-fb -user SYSDBA "$destino/ARQ$ano/KEBO$ano.FDB" >/dev/null
  "${gerar[@]}" >/dev/null || [ $? -eq 1 ]
  echo "escala $escala"
  "$BUILD/src/app/sigfis-bench-comparacao" --instalacao "$destino" --mes 03 --entidade 1
  rm -rf "$saida"
done
