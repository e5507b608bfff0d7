// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/help_text.h"

namespace pesolab {

const std::string_view kHelpText =
    R"(pesolab-cli: a calculadora de massa molar do Pesolab na linha de comando.

Uso:
  pesolab-cli [OPÇÕES] mass FÓRMULA
  pesolab-cli [OPÇÕES] mg-to-mmol FÓRMULA MG
  pesolab-cli [OPÇÕES] mmol-to-mg FÓRMULA MMOL
  pesolab-cli [OPÇÕES] composition FÓRMULA
  pesolab-cli [OPÇÕES] solution FÓRMULA CONCENTRAÇÃO VOLUME
  pesolab-cli [OPÇÕES] dilution C1 V1 C2 V2 [FÓRMULA]
  pesolab-cli [OPÇÕES] empirical ELEMENTO=VALOR... [M=MASSA_MOLAR]
  pesolab-cli [OPÇÕES] reaction EQUAÇÃO [ESPÉCIE=QUANTIDADE...]
  pesolab-cli [OPÇÕES] [--jobs N] COMANDO -   (um caso por linha da entrada padrão)
  pesolab-cli [--decimal-mark C] [--format FORMATO] keys [--state] < ROTEIRO
  pesolab-cli --help
  pesolab-cli --version

Comandos:
  mass FÓRMULA
      Calcula a massa molar da fórmula e a escreve como o visor a mostra.
      Exemplo:  pesolab-cli mass H2O
                18.0148000000 g/mol

  mg-to-mmol FÓRMULA MG
      Converte uma massa em miligramas (MG) em quantidade de matéria, em
      milimols: escreve a massa molar e depois o resultado, um por linha.
      Exemplo:  pesolab-cli mg-to-mmol H2O 1000
                18.0148000000 g/mol
                55.5099140706 mmol

  mmol-to-mg FÓRMULA MMOL
      Converte uma quantidade de matéria em milimols (MMOL) em massa, em
      miligramas: escreve a massa molar e depois o resultado.
      Exemplo:  pesolab-cli mmol-to-mg H2O 2
                18.0148000000 g/mol
                36.0296000000 mg

  composition FÓRMULA
      Escreve a massa molar e, para cada elemento, na ordem em que aparece
      primeiro: o símbolo, o número total de átomos, a sua massa em g/mol e a
      sua porcentagem da massa molar; por fim a fórmula de Hill.
      Exemplo:  pesolab-cli composition H2O
                18.0148000000 g/mol
                H 2 2.01580000000 g/mol 11.1896884783 %
                O 1 15.9989999999 g/mol 88.8103115216 %
                fórmula de Hill: H2O

  solution FÓRMULA CONCENTRAÇÃO VOLUME
      A massa a pesar para uma solução de CONCENTRAÇÃO mol/L e VOLUME mL:
      escreve a massa molar, a quantidade de matéria em mmol (concentração
      vezes volume) e a massa em mg. A concentração e o volume são lidos e
      recusados como a quantidade da caixa de entrada; a quantidade em mmol
      passa pelas mesmas verificações da tecla "mmol < > mg".
      Exemplo:  pesolab-cli solution NaCl 0.1 250
                58.4429999999 g/mol
                25 mmol
                1461.07499999 mg

      Com unidades coladas aos números, a parte "Solução" do laboratório:
      concentração em mol/L, mmol/L, umol/L (µmol/L), g/L, mg/mL ou % (m/v,
      gramas por 100 mL), volume em L, mL ou uL (µL), os dois com "." ou ","
      como ponto decimal; escreve a massa molar, a quantidade de matéria e a
      massa a pesar, em g a partir de 1 g e em mg abaixo, com a outra unidade
      entre parênteses. Com uma massa (g ou mg) no lugar da concentração,
      escreve a concentração em mol/L que ela dá no volume.
      Exemplo:  pesolab-cli solution NaCl 0.1mol/L 250mL
                Massa molar: 58.4429999999 g/mol
                Quantidade de matéria: 25 mmol
                Massa a pesar: 1.46107499999 g (1461.07499999 mg)

  dilution C1 V1 C2 V2 [FÓRMULA]
      C1·V1 = C2·V2: com três valores dados, calcula o quarto, escrito "?"
      (com a unidade em que se quer o resultado, ou sem ela). Cada valor com
      a sua unidade (como em solution; mol/L e mL quando falta). Entre uma
      concentração em mol e outra em massa, a FÓRMULA dá a massa molar.
      Exemplo:  pesolab-cli dilution 1mol/L ? 0.1mol/L 100mL
                V1: 10 mL
                Solvente a acrescentar (V2 − V1): 90 mL

  empirical ELEMENTO=VALOR... [M=MASSA_MOLAR]
      A fórmula empírica a partir da porcentagem em massa de cada elemento
      (ou da massa, com g ou mg depois do número, a mesma unidade para
      todos): mols de cada elemento pelas massas da tabela, divididos pelo
      menor, e o menor multiplicador de 1 a 12 que leva cada razão a até
      0,05 de um número inteiro; as porcentagens devem somar 100 ± 0,5, e
      ELEMENTO=resto completa 100 %. Com M=MASSA_MOLAR, também a fórmula
      molecular (o múltiplo mais próximo, recusado a mais de 2 %).
      Exemplo:  pesolab-cli empirical C=40.0 H=6.7 O=53.3 M=180.16
                Razões (÷ a menor): C 1; H 1.99607351919; O 1.00035361585
                Multiplicador: 1
                Fórmula empírica: CH2O
                Massa molar da fórmula empírica: 30.0258000000 g/mol
                Fórmula molecular: C6H12O6
                Massa molar da fórmula molecular: 180.154799999 g/mol

  reaction EQUAÇÃO [ESPÉCIE=QUANTIDADE...]
      Equilibra a equação (espécies separadas por "+", os lados por "->",
      "→", "⟶", "=", "<=>" ou "⇌", cada espécie uma fórmula com um
      coeficiente opcional) com os menores coeficientes inteiros; os
      coeficientes escritos ficam e os outros se calculam a partir deles.
      Sem uma resposta só, diz por quê: o elemento que não se equilibra, a
      espécie que não participa ou que precisaria estar do outro lado, ou
      quantas reações independentes há. Íons e elétrons ainda não são lidos.
      Com quantidades (g, mg, kg, mol, mmol, ou concentração e volume), a
      quantidade e a massa de cada espécie, o reagente limitante, a sobra
      dos outros e o rendimento de um produto dado.
      Exemplo:  pesolab-cli reaction 'H2 + O2 -> H2O' H2=4g
                Equação equilibrada: 2 H2 + O2 -> 2 H2O
                H2: coeficiente 2; 2.01580000000 g/mol; 1984.32384165 mmol; 4 g; limitante
                ...

  keys [--state]
      Lê um roteiro de teclas da entrada padrão e escreve tudo o que a
      calculadora faz: o visor, as caixas de mensagem e as caixas de entrada.
      Com --state, escreve também o estado da calculadora depois de cada tecla.
      Exemplo:  printf 'H\n2\nO\nMassa Molar\n' | pesolab-cli keys
                key "H"
                display "H"
                ...
                display "18.0148000000 g/mol"
                info "Anote o resultado e clique OK."
                display ""

A fórmula:
  Os símbolos das 58 teclas de elemento, com maiúsculas e minúsculas como nas
  teclas (Co é o cobalto, CO é carbono e oxigênio), cada um seguido ou não do
  seu número de átomos: C6H12O6. Grupos entre parênteses ou colchetes,
  aninhados, cada um seguido ou não de um número: Ca(OH)2, K4[Fe(CN)6].
  Hidratos e adutos: partes separadas por "·", ".", "*", "•", "⋅" ou "∙",
  com ou sem espaços em volta, cada uma com um coeficiente opcional que
  multiplica só a sua parte: CuSO4·5H2O, CuSO4 · 5H2O, 2H2O. Os números de
  átomos também em algarismos subscritos: H₂O. Espaços antes e depois da
  fórmula não contam.
  A fórmula vira as teclas que uma pessoa apertaria: cada elemento onde está
  escrito, com o seu número multiplicado pelos dos grupos e pelo coeficiente
  em volta (Ca(OH)2 dá Ca O 2 H 2); elementos repetidos não se juntam.
  É recusada (código 2, com a posição do caractere) a fórmula com um
  caractere fora desta gramática, um elemento que não está entre os 58 do
  programa (He, Ar, La), um número zero, um número de mais de 13
  algarismos (também depois de multiplicado), um grupo vazio ou sem par, um
  separador no começo, no fim ou repetido, ou teclas que passam dos 255
  caracteres do visor. A quantidade é o texto digitado na caixa de entrada,
  sempre com "." como ponto decimal.

Vários casos de uma vez:
  Com "-" no lugar da FÓRMULA, lê um caso por linha da entrada padrão
  (FÓRMULA em mass e composition; FÓRMULA, um espaço e a quantidade nas
  conversões; FÓRMULA, CONCENTRAÇÃO e VOLUME separados por espaços em
  solution, com unidades ou sem elas, como no caso único; os valores de
  dilution e empirical separados por espaços; em reaction, a equação e cada
  ESPÉCIE=QUANTIDADE separados por tabulações) e escreve uma linha por caso,
  na mesma ordem: os resultados separados por uma tabulação, ou a mensagem
  de recusa, de falha ou de fórmula inválida. Em tsv, a linha de solution
  com unidades tem as colunas das outras (sem a concentração obtida de uma
  massa, que text e json trazem).
  Exemplo:  printf 'H2O 1000\nC6H12O6 180\n' | pesolab-cli mg-to-mmol -

O roteiro de teclas:
  - uma tecla por linha, pelo rótulo exatamente como na tecla ("C", "Co",
    "7", "Limpar", "Massa Molar", "mg < >  mmol", "mmol < > mg"; vários
    espaços seguidos contam como um) ou pelo nome do controle ("Button15");
  - linhas em branco e linhas que começam com "#" são ignoradas;
  - quando uma tecla abre a caixa de entrada, a linha seguinte é
    "answer: TEXTO" (o texto digitado, tal qual, até 255 caracteres) ou
    "cancel"; as caixas de mensagem são fechadas com OK.
  Exemplo:  printf 'H\n2\nO\nmmol < > mg\nanswer: 2\n' | pesolab-cli keys

Opções:
  --decimal-mark C   o separador decimal dos resultados; sem esta opção, o da
                     configuração regional do sistema ("." se não houver).
  --table TABELA     as massas atômicas dos comandos de fórmula e do
                     laboratório: programa (o padrão: as das teclas, 58
                     elementos) ou atual (os 118 elementos com as massas
                     atômicas padrão da IUPAC, tabela CIAAW 2021 com a
                     revisão de 2024; para um intervalo, o valor
                     convencional; sem massa padrão, o número de massa do
                     isótopo de vida mais longa, com uma nota). Com --table,
                     tsv e json dizem a tabela ("table") e as notas ("notes").
                     keys não a aceita: as teclas são as do programa.
  --jobs N           (lote) quantas linhas de execução calculam os casos, de 1
                     a 8 (1: nenhuma além da principal); sem esta opção, uma
                     por processador que o programa pode usar, até 8.
  --format FORMATO   text (o padrão), tsv ou json, para todos os comandos,
                     também em lote. Nos comandos de fórmula:
                     tsv: uma linha de cabeçalho e uma linha por caso com a
                       fórmula, as teclas, as quantidades digitadas, cada
                       resultado como o visor o mostra (sem a unidade), o
                       código de saída e a mensagem;
                     json: um objeto por caso (JSON Lines em lote) com
                       "formula", "keys", as quantidades, "results" (cada um
                       com "quantity", "text" como o visor o mostra, "number"
                       com "." como ponto e "unit"), "elements" e "hill" em
                       composition, "message" e "position" quando houver, e
                       "exit_code".
                     Em dilution, empirical, reaction e solution com unidades:
                     tsv: input, results (cada um "rótulo: valor",
                       separados por " | "), exit_code e message, uma linha
                       por caso;
                     json: {"input", "results" (cada um com "quantity" e
                       "text"), "message" quando houver, "exit_code"}.
                     Nestes formatos a mensagem vai só no caso, não na saída
                     de erros. Em keys, cada linha da transcrição vira um
                     objeto {"event": ..., "text": ...} ("ask" com "caption",
                     "prompt" e "default"; "state" com um membro por campo)
                     ou, em tsv, uma linha event, text, caption, prompt,
                     default.
  --show-keys        (uma fórmula só, sem --format) em vez dos resultados, as
                     teclas que a fórmula digita e a tecla de resultado, uma
                     por linha: um roteiro para keys, para digitar o mesmo no
                     programa.
  --state            (keys) o estado da calculadora depois de cada tecla.
  --line-buffered    (lote e keys) cada resposta escrita logo que fica pronta,
                     para um programa que responde linha a linha; num
                     terminal é sempre assim.
  --help             esta ajuda.
  --version          a versão do programa.

Códigos de saída:
  0  tudo certo.
  1  a calculadora ou o laboratório recusou o pedido (também um resultado
     grande demais para guardar ou que daria 0) ou houve falha de cálculo;
     a mensagem vai para a saída de erros (em lote: a pior saída entre os
     casos).
  2  uso incorreto, fórmula vazia (também só de espaços, em todo comando;
     em lote, a linha vazia) ou inválida, roteiro com erro (a mensagem diz a
     linha), entrada que não pôde ser lida ou saída que não pôde ser escrita.
)";

}  // namespace pesolab
