#!/usr/bin/env bash
# Checks the floor plan of the README ("Andares das pastas"): every folder of
# src/ includes only its own headers and those of the folders its row names
# (and, through them, the folders below); and each folder's library links
# exactly the libraries of those folders. Prints each breach; exit code 1 when
# there is any.
#   bash scripts/andares.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

declare -A biblioteca liga
pastas=()
# | 7 | `src/generation` | ... | `sigfis_generation` | `relationships`, `report` |
while IFS='|' read -r _ _ pasta _ lib ligadas _; do
  pasta="$(tr -d ' `' <<<"$pasta")"; pasta="${pasta#src/}"
  pastas+=("$pasta")
  biblioteca[$pasta]="$(tr -d ' `' <<<"$lib")"
  liga[$pasta]="$(tr -d '`,' <<<"$ligadas" | sed 's/—//')"
done < <(grep -E '^\| [0-9]+ \| `src/[a-z_/]+` \|' README.md)

# The folders a folder may include: those it names and theirs, down to the
# bottom.
declare -A alcance
alcance_de() {
  local pasta="$1" todas="" p
  for p in ${liga[$pasta]}; do
    [ -n "${biblioteca[$p]+x}" ] || { echo "README: a pasta $pasta liga $p, que não está na tabela" >&2; return 1; }
    todas+=" $p $(alcance_de "$p")"
  done
  tr ' ' '\n' <<<"$todas" | sort -u | tr '\n' ' '
}
for pasta in "${pastas[@]}"; do
  [ "$pasta" = app ] && continue # the programs link every library
  alcance[$pasta]=" $(alcance_de "$pasta") "
done

falhas=0
for pasta in "${pastas[@]}"; do
  [ "$pasta" = app ] && continue
  # The headers included from this folder's own files (not its ui/ subfolder).
  while IFS=: read -r arquivo incluida; do
    incluida="${incluida#*\"}"; incluida="${incluida%/*}"
    [ "$incluida" = "$pasta" ] && continue
    if [[ "${alcance[$pasta]}" != *" $incluida "* ]]; then
      echo "$arquivo inclui $incluida, que não fica abaixo de $pasta"
      falhas=1
    fi
  done < <(grep -HE '^#include "[a-z_]+(/ui)?/[a-z_0-9]+\.h"' "src/$pasta"/*.h "src/$pasta"/*.cpp 2>/dev/null || true)

  esperadas="$(for p in ${liga[$pasta]}; do echo "${biblioteca[$p]}"; done | sort | tr '\n' ' ')"
  cmake_da_pasta="src/$pasta/CMakeLists.txt"
  [ -f "$cmake_da_pasta" ] || cmake_da_pasta=src/CMakeLists.txt
  ligadas="$(grep -A3 "target_link_libraries(${biblioteca[$pasta]} " "$cmake_da_pasta" | tr -s ' \n()' '\n' \
    | grep -E '^sigfis_' | grep -vx "${biblioteca[$pasta]}" | sort -u | tr '\n' ' ' || true)"
  if [ "$esperadas" != "$ligadas" ]; then
    echo "$cmake_da_pasta: ${biblioteca[$pasta]} liga [${ligadas% }], a tabela diz [${esperadas% }]"
    falhas=1
  fi
done
exit "$falhas"
