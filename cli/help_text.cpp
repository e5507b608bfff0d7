#include "cli/help_text.h"

namespace pesolab {

const std::string_view kHelpText =
    R"(pesolab-cli: a calculadora de massa molar do Pesolab na linha de comando.

Uso:
  pesolab-cli [--decimal-mark C] mass FÓRMULA
  pesolab-cli [--decimal-mark C] mg-to-mmol FÓRMULA MG
  pesolab-cli [--decimal-mark C] mmol-to-mg FÓRMULA MMOL
  pesolab-cli [--decimal-mark C] [--jobs N] mass|mg-to-mmol|mmol-to-mg - < CASOS
  pesolab-cli [--decimal-mark C] keys [--state] < ROTEIRO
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
  seu número de átomos: C6H12O6. A fórmula é digitada nas teclas da
  calculadora, que considera 1 um número em branco ou zero. A quantidade é o
  texto digitado na caixa de entrada, sempre com "." como ponto decimal.

Vários casos de uma vez:
  Com "-" no lugar da FÓRMULA, lê um caso por linha da entrada padrão
  (FÓRMULA em mass; FÓRMULA, um espaço e a quantidade nas conversões) e
  escreve uma linha por caso, na mesma ordem: os resultados separados por
  uma tabulação, ou a mensagem de recusa, de falha ou de fórmula inválida.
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
  --jobs N           (lote) quantas linhas de execução calculam os casos, de 1
                     a 8 (1: nenhuma além da principal); sem esta opção, uma
                     por processador que o programa pode usar, até 8.
  --state            (keys) o estado da calculadora depois de cada tecla.
  --help             esta ajuda.
  --version          a versão do programa.

Códigos de saída:
  0  tudo certo.
  1  a calculadora recusou o pedido ou houve falha de cálculo; a mensagem
     vai para a saída de erros (em lote: a pior saída entre os casos).
  2  uso incorreto, fórmula inválida, roteiro com erro (a mensagem diz a
     linha) ou saída que não pôde ser escrita.
)";

}  // namespace pesolab
