<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Can&apos;t create Link Window!</source>
        <translation>Não foi possível criar a janela do link!</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Zavrilon v.1.0</source>
        <translation>Zavrilon versão 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Digite um número inteiro.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Digite um número inteiro entre %1 e %2.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.
(The decimal separator is the full stop, as in 0.95.)</source>
        <extracomment>The decimal separator is always the full stop, in every language.</extracomment>
        <translation>Digite um número entre %1 e %2.
(O separador decimal é o ponto, como em 0.95.)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Please enter a number.
(The decimal separator is the full stop, as in 0.95.)</source>
        <translation>Digite um número.
(O separador decimal é o ponto, como em 0.95.)</translation>
    </message>
    <message>
        <source>Invalid value.</source>
        <translation>Valor inválido.</translation>
    </message>
    <message>
        <source>Picture size in pixels:</source>
        <translation>Tamanho da imagem em pixels:</translation>
    </message>
</context>
<context>
    <name>MainDialog</name>
    <message>
        <source>&amp;Numerical search</source>
        <extracomment>The window menu&apos;s switch from the exact values to the program&apos;s own numerical search, which integrates the density step by step.</extracomment>
        <translation>Busca &amp;numérica</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>Enter value in Probability editbox and click Calc button</source>
        <extracomment>&quot;Calc&quot; is the word on the button with the density picture: name it by its translation (&quot;C&amp;alc&quot;). Translations may show that 0.95 and 0,95 are both read.</extracomment>
        <translation>Digite a probabilidade (por exemplo 0.95 ou 0,95) e clique no botão “Valor”</translation>
    </message>
    <message>
        <source>Can&apos;t create Plot browsing window!</source>
        <translation>Não foi possível criar a janela do gráfico!</translation>
    </message>
    <message>
        <source>t (Student)</source>
        <translation>t (Student)</translation>
    </message>
    <message>
        <source>X-square</source>
        <extracomment>The chi-square test in the list of tests.</extracomment>
        <translation>Qui-quadrado</translation>
    </message>
    <message>
        <source>Fisher</source>
        <translation>F (Fisher)</translation>
    </message>
    <message>
        <source>Degrees of freedom</source>
        <translation>Graus de liberdade</translation>
    </message>
    <message>
        <source>Draw the density</source>
        <translation>Desenhar a densidade</translation>
    </message>
    <message>
        <source>Calculate the critical value</source>
        <translation>Calcular o valor crítico</translation>
    </message>
    <message>
        <source>Make a table</source>
        <translation>Criar uma tabela</translation>
    </message>
    <message>
        <source>Copy &amp;value</source>
        <translation>Copiar &amp;valor</translation>
    </message>
    <message>
        <source>both</source>
        <extracomment>The tail choice: P between -x and x.</extracomment>
        <translation>bilateral</translation>
    </message>
    <message>
        <source>lower</source>
        <extracomment>The tail choice: P below x.</extracomment>
        <translation>unilateral à esquerda</translation>
    </message>
    <message>
        <source>upper</source>
        <extracomment>The tail choice: P above x, the level of a test.</extracomment>
        <translation>unilateral à direita</translation>
    </message>
    <message>
        <source>&amp;Tail</source>
        <extracomment>Which area P is: both tails, the lower or the upper; T is its key.</extracomment>
        <translation>&amp;Lado</translation>
    </message>
    <message>
        <source>Statistic &amp;x</source>
        <extracomment>The box of a test statistic x whose probability is wanted; x is its key.</extracomment>
        <translation>Estatística &amp;x</translation>
    </message>
    <message>
        <source>The probability P of the statistic x for this test, its degrees of freedom and tail</source>
        <translation>A probabilidade P da estatística x para este teste, seus graus de liberdade e seu lado</translation>
    </message>
    <message>
        <source>z (normal)</source>
        <extracomment>The normal distribution in the list of tests; z is its usual symbol.</extracomment>
        <translation>z (normal)</translation>
    </message>
    <message>
        <source>&amp;Criterion</source>
        <translation>&amp;Teste</translation>
    </message>
    <message>
        <source>f&amp;1</source>
        <extracomment>The symbol of the (first) degrees of freedom, beside its box.</extracomment>
        <translation>f&amp;1</translation>
    </message>
    <message>
        <source>f&amp;2</source>
        <extracomment>The symbol of the second degrees of freedom (Fisher&apos;s F), beside its box.</extracomment>
        <translation>f&amp;2</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <extracomment>The word on the picture of the pencil drawing a curve; short (a few letters), with its key.</extracomment>
        <translation>C&amp;urva</translation>
    </message>
    <message>
        <source>&amp;Probability</source>
        <translation>&amp;Probabilidade</translation>
    </message>
    <message>
        <source>P &amp;of x</source>
        <extracomment>The button that gives the probability P of the statistic x; o is its key.</extracomment>
        <translation>P &amp;de x</translation>
    </message>
    <message>
        <source>C&amp;alc</source>
        <extracomment>The word on the picture of the density with its area filled; short (a few letters), with its key. The hint text names this button by it.</extracomment>
        <translation>&amp;Valor</translation>
    </message>
    <message>
        <source>Ta&amp;ble</source>
        <extracomment>The word on the picture of a table grid; short (a few letters), with its key.</extracomment>
        <translation>Ta&amp;bela</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>P (area) or α (level): the area of the tail, or the level of the test in it</source>
        <extracomment>The choice beside the probability: what the number there is.</extracomment>
        <translation>P (área) ou α (nível de significância): a área do lado, ou o nível de significância do teste nele</translation>
    </message>
    <message>
        <source>Statistic x is empty: type the statistic whose probability you want, for example 2.3.</source>
        <translation>A estatística x está vazia: digite a estatística cuja probabilidade você procura, por exemplo 2.3.</translation>
    </message>
    <message>
        <source>&amp;Power and sample size...</source>
        <extracomment>The window menu&apos;s item that opens the power and sample size window.</extracomment>
        <translation>&amp;Poder e tamanho amostral...</translation>
    </message>
    <message>
        <source>&amp;Noncentrality</source>
        <extracomment>The noncentrality (delta of the t, lambda of chi-square and F) of the test&apos;s noncentral form; empty or 0 is the central test. N is its key.</extracomment>
        <translation>&amp;Não centralidade</translation>
    </message>
    <message>
        <source>Po&amp;wer...</source>
        <extracomment>Opens the power and sample size window; w is its key.</extracomment>
        <translation>P&amp;oder...</translation>
    </message>
    <message>
        <source>Level α is empty: type the level of the test, for example 0.05.</source>
        <translation>O nível de significância α está vazio: digite o nível do teste, por exemplo 0.05.</translation>
    </message>
    <message>
        <source>Probability P is empty: type the probability whose critical value you want, for example 0.95.</source>
        <translation>A probabilidade P está vazia: digite a probabilidade cujo valor crítico você procura, por exemplo 0.95.</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>X2</source>
        <translation>χ²</translation>
    </message>
    <message>
        <source>chi-square</source>
        <translation>qui-quadrado</translation>
    </message>
    <message>
        <source>Fisher</source>
        <translation>F</translation>
    </message>
    <message>
        <source>1/2 Student</source>
        <translation>t de Student</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>t de Student</translation>
    </message>
    <message>
        <source>Left click widens the x range by 1, right click narrows it</source>
        <translation>O clique esquerdo amplia o intervalo de x em 1, o direito o reduz</translation>
    </message>
    <message>
        <source>Left click raises the top of the density axis by 0.2, right click lowers it</source>
        <translation>O clique esquerdo sobe o topo do eixo da densidade em 0.2, o direito o abaixa</translation>
    </message>
    <message>
        <source>%1 criterion</source>
        <extracomment>The plot&apos;s title; %1 is the test&apos;s short name, as &quot;Student&quot; or &quot;X2&quot;.</extracomment>
        <translation>Teste %1</translation>
    </message>
    <message>
        <source>f1=%1, f2=%2</source>
        <translation>f1=%1, f2=%2</translation>
    </message>
    <message>
        <source>f=%1</source>
        <translation>f=%1</translation>
    </message>
    <message>
        <source>No density: the settings are not valid</source>
        <translation>Sem densidade: os parâmetros não são válidos</translation>
    </message>
    <message>
        <source> (left of the drawn range)</source>
        <translation> (à esquerda do intervalo desenhado)</translation>
    </message>
    <message>
        <source> (right of the drawn range)</source>
        <translation> (à direita do intervalo desenhado)</translation>
    </message>
    <message>
        <source>%1 density</source>
        <extracomment>What the plot shows, for screen readers; %1 is the test&apos;s name.</extracomment>
        <translation>Densidade da %1</translation>
    </message>
    <message>
        <source>, f1 = %1, f2 = %2</source>
        <translation>, f1 = %1, f2 = %2</translation>
    </message>
    <message>
        <source>, f = %1</source>
        <translation>, f = %1</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copiar imagem</translation>
    </message>
    <message>
        <source>&amp;Save picture...</source>
        <translation>&amp;Salvar imagem...</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>Imagem PNG</translation>
    </message>
    <message>
        <source>SVG picture</source>
        <translation>Imagem SVG</translation>
    </message>
    <message>
        <source>Can&apos;t write the picture</source>
        <translation>Não é possível gravar a imagem</translation>
    </message>
    <message>
        <source>Density plot</source>
        <translation>Gráfico da densidade</translation>
    </message>
    <message>
        <source>1/2 Normal</source>
        <translation>z</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>No critical value: the search gave %1</source>
        <translation>Sem valor crítico: a busca deu %1</translation>
    </message>
    <message>
        <source>P = %1 between %2 and %3</source>
        <extracomment>The shaded central area; %1 is P, %2 and %3 the critical values.</extracomment>
        <translation>P = %1 entre %2 e %3</translation>
    </message>
    <message>
        <source>P = %1 below %2</source>
        <translation>P = %1 abaixo de %2</translation>
    </message>
    <message>
        <source>P = %1 above %2</source>
        <translation>P = %1 acima de %2</translation>
    </message>
    <message>
        <source>Cut at the top: the density is infinite at 0</source>
        <translation>Cortada no topo: a densidade é infinita em 0</translation>
    </message>
    <message>
        <source>α = %1 in both tails</source>
        <extracomment>The two tails a two-sided P leaves; %1 is 1 - P.</extracomment>
        <translation>α = %1 nas duas caudas</translation>
    </message>
    <message>
        <source>; x from %1 to %2, density from 0 to %3</source>
        <translation>; x de %1 a %2, densidade de 0 a %3</translation>
    </message>
    <message>
        <source>; shaded (%1): %2</source>
        <extracomment>What the plot shades, for screen readers; %1 is the tail, %2 the area&apos;s label.</extracomment>
        <translation>; sombreado (%1): %2</translation>
    </message>
    <message>
        <source>, the area beyond %1</source>
        <extracomment>Where the p-value&apos;s area lies; %1 is the statistic, with a plus-minus sign if two-sided.</extracomment>
        <translation>, a área além de %1</translation>
    </message>
</context>
<context>
    <name>Power</name>
    <message>
        <source>H0, no effect: %1</source>
        <extracomment>The power picture&apos;s legend: the density without the effect; %1 is &quot;t(126)&quot; or the like.</extracomment>
        <translation>H0, sem efeito: %1</translation>
    </message>
    <message>
        <source>H1, %1 = %2: %3, %4 = %5</source>
        <extracomment>The density with the effect; %1 the effect&apos;s symbol, %2 its size, %3 &quot;t(126)&quot;, %4 the noncentrality&apos;s symbol and %5 its value.</extracomment>
        <translation>H1, %1 = %2: %3, %4 = %5</translation>
    </message>
    <message>
        <source>α = %1: rejects with no effect</source>
        <extracomment>The area alpha; %1 is the level.</extracomment>
        <translation>α = %1: rejeita sem efeito</translation>
    </message>
    <message>
        <source>β = %1: misses the effect; power %2</source>
        <extracomment>The area beta; %1 is 1 - power, %2 the power.</extracomment>
        <translation>β = %1: não detecta o efeito; poder %2</translation>
    </message>
    <message>
        <source>Power: %1</source>
        <extracomment>The power picture&apos;s title; %1 is the design&apos;s test, as &quot;two-sample t test&quot;.</extracomment>
        <translation>Poder: %1</translation>
    </message>
    <message>
        <source>beyond ±%1</source>
        <translation>além de ±%1</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation>entre %1 e %2</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>acima de %1</translation>
    </message>
    <message>
        <source>below %1</source>
        <translation>abaixo de %1</translation>
    </message>
    <message>
        <source>%1, %2: %3 and %4; x from %5 to %6, density from 0 to %7; shaded: %8, %9</source>
        <extracomment>The power picture for screen readers; %1 the title, %2 the tail and n, %3 and %4 the densities, %5 to %7 the range, %8 alpha and its side, %9 beta and its side.</extracomment>
        <translation>%1, %2: %3 e %4; x de %5 a %6, densidade de 0 a %7; sombreado: %8, %9</translation>
    </message>
    <message>
        <source>α = %1 under H0 %2</source>
        <translation>α = %1 sob H0 %2</translation>
    </message>
    <message>
        <source>β = %1 under H1 %2 (power %3)</source>
        <translation>β = %1 sob H1 %2 (poder %3)</translation>
    </message>
    <message>
        <source>the effect %1</source>
        <translation>o tamanho de efeito %1</translation>
    </message>
    <message>
        <source>Power against %2: %1</source>
        <extracomment>The power curve&apos;s title; %1 the design&apos;s test, %2 what the curve runs against.</extracomment>
        <translation>Poder em função de %2: %1</translation>
    </message>
    <message>
        <source>%1: power %2</source>
        <extracomment>The answer&apos;s point on the power curve; %1 is &quot;n = 64&quot; or &quot;d = 0.5&quot;, %2 the power.</extracomment>
        <translation>%1: poder %2</translation>
    </message>
    <message>
        <source>No power curve: the question has no answer</source>
        <translation>Sem curva de poder: a pergunta não tem resposta</translation>
    </message>
    <message>
        <source>%1, %2: power %3 at %4 to %5 at %6; marked: %7</source>
        <extracomment>The power curve for screen readers; %1 the title, %2 what is held, %3 to %6 the ends, %7 the answer&apos;s point.</extracomment>
        <translation>%1, %2: poder %3 em %4 a %5 em %6; marcado: %7</translation>
    </message>
    <message>
        <source>pairs</source>
        <translation>pares</translation>
    </message>
    <message>
        <source>per group</source>
        <translation>por grupo</translation>
    </message>
    <message>
        <source>in all</source>
        <translation>no total</translation>
    </message>
</context>
<context>
    <name>PowerDialog</name>
    <message>
        <source>d = (mean1 - mean2) / SD, SD = sqrt(((n1 - 1) SD1^2 + (n2 - 1) SD2^2) / (n1 + n2 - 2)), the pooled standard deviation</source>
        <translation>d = (média1 - média2) / DP, DP = sqrt(((n1 - 1) DP1^2 + (n2 - 1) DP2^2) / (n1 + n2 - 2)), o desvio-padrão combinado</translation>
    </message>
    <message>
        <source>one-sample t test</source>
        <translation>Teste t de Student para uma amostra</translation>
    </message>
    <message>
        <source>d = (mean - mu0) / SD, mu0 the mean under the null hypothesis</source>
        <translation>d = (média - mu0) / DP, mu0 a média sob a hipótese nula</translation>
    </message>
    <message>
        <source>paired t test</source>
        <translation>Teste t de Student pareado</translation>
    </message>
    <message>
        <source>d = mean of the differences / SD of the differences</source>
        <translation>d = média das diferenças / DP das diferenças</translation>
    </message>
    <message>
        <source>two-sample t test</source>
        <translation>Teste t de Student para duas amostras independentes</translation>
    </message>
    <message>
        <source>chi-square goodness-of-fit test</source>
        <translation>Teste qui-quadrado de aderência</translation>
    </message>
    <message>
        <source>w = sqrt(sum of (p1 - p0)^2 / p0 over the cells), p0 the null proportions</source>
        <translation>w = sqrt(soma de (p1 - p0)^2 / p0 sobre as células), p0 as proporções sob a hipótese nula</translation>
    </message>
    <message>
        <source>chi-square test of a contingency table</source>
        <translation>Teste qui-quadrado de uma tabela de contingência</translation>
    </message>
    <message>
        <source>w = sqrt(sum of (p1 - p0)^2 / p0 over the cells), p0 the products of the margins; degrees of freedom (rows - 1) (columns - 1)</source>
        <translation>w = sqrt(soma de (p1 - p0)^2 / p0 sobre as células), p0 os produtos das margens; graus de liberdade (linhas - 1) (colunas - 1)</translation>
    </message>
    <message>
        <source>one-way ANOVA F test</source>
        <translation>Teste F da ANOVA de um fator</translation>
    </message>
    <message>
        <source>f = SD of the group means / SD within the groups, SD of the means = sqrt(sum of (mean_i - mean)^2 / k)</source>
        <translation>f = DP das médias dos grupos / DP dentro dos grupos, DP das médias = sqrt(soma de (média_i - média)^2 / k)</translation>
    </message>
    <message>
        <source>multiple regression F test</source>
        <translation>Teste F da regressão múltipla</translation>
    </message>
    <message>
        <source>f² = R² / (1 - R²)</source>
        <translation>f² = R² / (1 - R²)</translation>
    </message>
    <message>
        <source>z test of one proportion</source>
        <translation>Teste z de uma proporção</translation>
    </message>
    <message>
        <source>h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p0)), p0 the proportion under the null hypothesis</source>
        <translation>h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p0)), p0 a proporção sob a hipótese nula</translation>
    </message>
    <message>
        <source>z test of two proportions</source>
        <translation>Teste z de duas proporções</translation>
    </message>
    <message>
        <source>h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p2))</source>
        <translation>h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p2))</translation>
    </message>
    <message>
        <source>n = %1 per group (%2 in all)</source>
        <translation>n = %1 por grupo (%2 no total)</translation>
    </message>
    <message>
        <source>n1 = %1 and n2 = %2 (%3 in all)</source>
        <translation>n1 = %1 e n2 = %2 (%3 no total)</translation>
    </message>
    <message>
        <source>n = %1 per group (%2 in all, %3 groups)</source>
        <translation>n = %1 por grupo (%2 no total, %3 grupos)</translation>
    </message>
    <message>
        <source>n = %1 pairs</source>
        <translation>n = %1 pares</translation>
    </message>
    <message>
        <source>N = %1 in all</source>
        <translation>N = %1 no total</translation>
    </message>
    <message>
        <source>upper tail</source>
        <translation>unilateral à direita</translation>
    </message>
    <message>
        <source>two-sided</source>
        <translation>bilateral</translation>
    </message>
    <message>
        <source>lower tail</source>
        <translation>unilateral à esquerda</translation>
    </message>
    <message>
        <source>%1, critical value %2, noncentrality %3 = %4</source>
        <translation>%1, valor crítico %2, não centralidade %3 = %4</translation>
    </message>
    <message>
        <source>Power = %1 with %2 and %3</source>
        <translation>Poder = %1 com %2 e %3</translation>
    </message>
    <message>
        <source>%1: the smallest that reaches power %2 with %3; its power is %4</source>
        <translation>%1: o menor que atinge o poder %2 com %3; seu poder é %4</translation>
    </message>
    <message>
        <source>The smallest effect that reaches power %1 with %2: %3</source>
        <translation>O menor efeito que atinge o poder %1 com %2: %3</translation>
    </message>
    <message>
        <source>α = %1: the level at which %2 and %3 reach power %4</source>
        <translation>α = %1: o nível em que %2 e %3 atingem o poder %4</translation>
    </message>
    <message>
        <source>The test: %1</source>
        <translation>O teste: %1</translation>
    </message>
    <message>
        <source>Effect size %1: small %2, medium %3, large %4; %5</source>
        <translation>Tamanho do efeito %1: pequeno %2, médio %3, grande %4; %5</translation>
    </message>
    <message>
        <source>pooled SD = %1, d = %2</source>
        <extracomment>The converter&apos;s answer: %1 the pooled standard deviation, %2 the effect size d.</extracomment>
        <translation>DP combinado = %1, d = %2</translation>
    </message>
    <message>
        <source>&amp;Design</source>
        <translation>&amp;Delineamento</translation>
    </message>
    <message>
        <source>&amp;Tail</source>
        <extracomment>The tail in which the test rejects; T is its key.</extracomment>
        <translation>&amp;Lado</translation>
    </message>
    <message>
        <source>Le&amp;vel α</source>
        <extracomment>The level of the test, alpha; v is its key.</extracomment>
        <translation>&amp;Nível α</translation>
    </message>
    <message>
        <source>Po&amp;wer 1 − β</source>
        <extracomment>The power, the chance that the test rejects when the effect is there.</extracomment>
        <translation>&amp;Poder 1 − β</translation>
    </message>
    <message>
        <source>&amp;Effect size</source>
        <translation>Tamanho do &amp;efeito</translation>
    </message>
    <message>
        <source>Sample si&amp;ze n</source>
        <extracomment>The sample size; the result says whether it is per group, pairs or in all.</extracomment>
        <translation>&amp;Tamanho amostral n</translation>
    </message>
    <message>
        <source>&amp;Groups k</source>
        <translation>&amp;Grupos k</translation>
    </message>
    <message>
        <source>Degrees o&amp;f freedom</source>
        <extracomment>The degrees of freedom of a chi-square test.</extracomment>
        <translation>Grau&amp;s de liberdade</translation>
    </message>
    <message>
        <source>P&amp;redictors u</source>
        <translation>Predit&amp;ores u</translation>
    </message>
    <message>
        <source>Rati&amp;o n2 / n1</source>
        <extracomment>The size of the second group over the first.</extracomment>
        <translation>Ra&amp;zão n2 / n1</translation>
    </message>
    <message>
        <source>d from means and standard deviations</source>
        <translation>d a partir de médias e desvios-padrão</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Grupo 1</translation>
    </message>
    <message>
        <source>Group 2</source>
        <translation>Grupo 2</translation>
    </message>
    <message>
        <source>&amp;Mean</source>
        <translation>&amp;Média</translation>
    </message>
    <message>
        <source>&amp;SD</source>
        <extracomment>The standard deviation of a group.</extracomment>
        <translation>Desv&amp;io-padrão</translation>
    </message>
    <message>
        <source>S&amp;ize</source>
        <extracomment>The groups&apos; sizes; left empty, the groups are taken as equal.</extracomment>
        <translation>T&amp;amanho</translation>
    </message>
    <message>
        <source>&amp;Use as d</source>
        <extracomment>Computes d from the means and SDs and puts it into the effect size box.</extracomment>
        <translation>&amp;Usar como d</translation>
    </message>
    <message>
        <source>d = (mean 1 − mean 2) / pooled SD, into the effect size</source>
        <translation>d = (média 1 − média 2) / DP combinado, no tamanho do efeito</translation>
    </message>
    <message>
        <source>&amp;Compute</source>
        <translation>Calcula&amp;r</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Power and sample size</source>
        <translation>Poder e tamanho amostral</translation>
    </message>
    <message>
        <source>Power curve</source>
        <translation>Curva de poder</translation>
    </message>
    <message>
        <source>Save the curve as CS&amp;V...</source>
        <translation>Salvar a curva como CS&amp;V...</translation>
    </message>
    <message>
        <source>Can&apos;t write the curve</source>
        <translation>Não é possível gravar a curva</translation>
    </message>
    <message>
        <source>Densities, α and β</source>
        <translation>Densidades, α e β</translation>
    </message>
    <message>
        <source>Power against n</source>
        <translation>Poder por n</translation>
    </message>
    <message>
        <source>Power against the effect</source>
        <translation>Poder pelo efeito</translation>
    </message>
    <message>
        <source>The picture: both densities with α and β, or the power curve</source>
        <extracomment>The choice of the picture under the answer.</extracomment>
        <translation>A imagem: as duas densidades com α e β, ou a curva de poder</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <extracomment>A refusal: %1 the part, %2 what it takes, %3 the text as typed.</extracomment>
        <translation>%1 deve ser %2, não “%3”</translation>
    </message>
    <message>
        <source>%1 is required: %2</source>
        <translation>%1 é obrigatório: %2</translation>
    </message>
    <message>
        <source>the number of groups k, a whole number from 2</source>
        <translation>o número de grupos k, um inteiro a partir de 2</translation>
    </message>
    <message>
        <source>the test&apos;s degrees of freedom, a whole number from 1</source>
        <translation>os graus de liberdade do teste, um inteiro a partir de 1</translation>
    </message>
    <message>
        <source>the number of predictors u, a whole number from 1</source>
        <translation>o número de preditores u, um inteiro a partir de 1</translation>
    </message>
    <message>
        <source>n2 / n1, a number from 0.001 to 1000</source>
        <translation>n2 / n1, um número de 0.001 a 1000</translation>
    </message>
    <message>
        <source>%1 is not for the %2 design</source>
        <translation>%1 não é para o delineamento %2</translation>
    </message>
    <message>
        <source>%1 is required for the %2 design: %3</source>
        <translation>%1 é obrigatório para o delineamento %2: %3</translation>
    </message>
    <message>
        <source>%1 must be %2 (up to 100000), not &apos;%3&apos;</source>
        <translation>%1 deve ser %2 (até 100000), não “%3”</translation>
    </message>
    <message>
        <source>%1 %2 is not for the %3 design: its test rejects in the upper tail only</source>
        <translation>%1 %2 não é para o delineamento %3: seu teste rejeita só à direita</translation>
    </message>
    <message>
        <source>%1 must be %2, the effect size %3, not &apos;%4&apos;</source>
        <translation>%1 deve ser %2, o tamanho do efeito %3, não “%4”</translation>
    </message>
    <message>
        <source>a number (its sign is the side of the effect)</source>
        <translation>um número (seu sinal é o lado do efeito)</translation>
    </message>
    <message>
        <source>a number from 0 up</source>
        <translation>um número a partir de 0</translation>
    </message>
    <message>
        <source>the level of the test, from 0 to 1</source>
        <translation>o nível do teste, de 0 a 1</translation>
    </message>
    <message>
        <source>%1 must be a level between 0 and 1, not &apos;%2&apos;</source>
        <translation>%1 deve ser um nível entre 0 e 1, não “%2”</translation>
    </message>
    <message>
        <source>the power, between 0 and 1</source>
        <translation>o poder, entre 0 e 1</translation>
    </message>
    <message>
        <source>%1 must be a power between 0 and 1, not &apos;%2&apos;</source>
        <translation>%1 deve ser um poder entre 0 e 1, não “%2”</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 (%3) to 1000000000, not &apos;%4&apos;</source>
        <extracomment>%2 the smallest n, %3 what n counts (per group, pairs, in all, subjects).</extracomment>
        <translation>%1 deve ser um inteiro de %2 (%3) a 1000000000, não “%4”</translation>
    </message>
    <message>
        <source>subjects</source>
        <translation>sujeitos</translation>
    </message>
    <message>
        <source>%1 is required, unless %2 and %3 are both given to find the smallest detectable effect</source>
        <translation>%1 é obrigatório, a menos que %2 e %3 sejam dados para achar o menor efeito detectável</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4 are all given: leave out the one to find</source>
        <translation>%1, %2, %3 e %4 foram todos dados: deixe vazio o que se procura</translation>
    </message>
    <message>
        <source>give %1 to find the power, or %2 to find the sample size</source>
        <translation>dê %1 para achar o poder, ou %2 para achar o tamanho amostral</translation>
    </message>
    <message>
        <source>above 0</source>
        <translation>maior que 0</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>um número</translation>
    </message>
    <message>
        <source>a whole number from 1 (both empty: equal groups)</source>
        <translation>um inteiro a partir de 1 (ambos vazios: grupos iguais)</translation>
    </message>
    <message>
        <source>such that n1 + n2 is at least 3</source>
        <translation>tal que n1 + n2 seja pelo menos 3</translation>
    </message>
    <message>
        <source>d is beyond the range of numbers</source>
        <translation>d está fora do intervalo dos números</translation>
    </message>
    <message>
        <source>an effect of 0 has power alpha = %1 at every n: no n reaches power %2</source>
        <translation>um efeito de 0 tem poder α = %1 em todo n: nenhum n atinge o poder %2</translation>
    </message>
    <message>
        <source>the effect %1 = %2 lies on the side the upper tail does not reject: its power stays below alpha at every n</source>
        <translation>o efeito %1 = %2 está do lado em que o teste unilateral à direita não rejeita: seu poder fica abaixo de α em todo n</translation>
    </message>
    <message>
        <source>the effect %1 = %2 lies on the side the lower tail does not reject: its power stays below alpha at every n</source>
        <translation>o efeito %1 = %2 está do lado em que o teste unilateral à esquerda não rejeita: seu poder fica abaixo de α em todo n</translation>
    </message>
    <message>
        <source>no n up to %1 reaches power %2 with %3 = %4: the effect is too small</source>
        <translation>nenhum n até %1 atinge o poder %2 com %3 = %4: o efeito é pequeno demais</translation>
    </message>
    <message>
        <source>power %1 is not above alpha = %2, which an effect of 0 already has</source>
        <translation>o poder %1 não está acima de α = %2, que um efeito de 0 já tem</translation>
    </message>
    <message>
        <source>no effect reaches power %1 at this n</source>
        <translation>nenhum efeito atinge o poder %1 com este n</translation>
    </message>
    <message>
        <source>no alpha below 1 reaches power %1 at this n and effect</source>
        <translation>nenhum α abaixo de 1 atinge o poder %1 com este n e este efeito</translation>
    </message>
    <message>
        <source>unforeseen question</source>
        <translation>pergunta imprevista</translation>
    </message>
</context>
<context>
    <name>Request</name>
    <message>
        <source>or</source>
        <extracomment>Joins the last two names of a list: &quot;student, chi-square, fisher or normal&quot;.</extracomment>
        <translation>ou</translation>
    </message>
    <message>
        <source>a number from %1 to %2, or inf</source>
        <translation>um número de %1 a %2, ou inf</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>um número de %1 a %2</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <translation>%1 deve ser %2, não &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 %2 is not one of the %3 test&apos;s: %4</source>
        <extracomment>%1 is the part&apos;s name (tail), %2 the tail as typed, %3 the test&apos;s name and %4 its tails: &quot;tail two-sided is not one of the fisher test&apos;s: lower or upper&quot;.</extracomment>
        <translation>%1 %2 não é uma das caudas do teste %3: %4</translation>
    </message>
    <message>
        <source>%1 must be two-sided (or both), lower or upper, not &apos;%2&apos;</source>
        <extracomment>The tails&apos; names stay as they are typed.</extracomment>
        <translation>%1 deve ser two-sided (ou both), lower ou upper, não &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 must be default, search or exact, not &apos;%2&apos;</source>
        <extracomment>The methods&apos; names stay as they are typed.</extracomment>
        <translation>%1 deve ser default, search ou exact, não &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 is not for the %2 test, which has no noncentral form</source>
        <translation>%1 não se aplica ao teste %2, que não tem forma não central</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1 deve ser um número de %2 a %3, não &apos;%4&apos;</translation>
    </message>
    <message>
        <source>%1 needs finite degrees of freedom: the noncentral %2 has no limit at inf</source>
        <translation>%1 exige graus de liberdade finitos: a %2 não central não tem limite em inf</translation>
    </message>
    <message>
        <source>%1 is required: %2</source>
        <translation>falta %1: %2</translation>
    </message>
    <message>
        <source>%1 is empty: %2</source>
        <translation>%1 está vazio: %2</translation>
    </message>
    <message>
        <source>%1 must be a decimal number with a full stop (0.95 or 1e-5), not &apos;%2&apos;</source>
        <translation>%1 deve ser um número decimal com ponto (0.95 ou 1e-5), não &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 must be a decimal number with a full stop (2.3, 1e-5 or inf), not &apos;%2&apos;</source>
        <translation>%1 deve ser um número decimal com ponto (2.3, 1e-5 ou inf), não &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 is out of range: &apos;%2&apos; lies beyond the largest number (about 1.8e308)</source>
        <translation>%1 está fora do intervalo: &apos;%2&apos; passa do maior número (cerca de 1.8e308)</translation>
    </message>
    <message>
        <source>%1 must be a level from 0 to 1, not &apos;%2&apos;</source>
        <translation>%1 deve ser um nível de significância de 0 a 1, não &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 must be a probability from 0 to 1, not &apos;%2&apos;</source>
        <translation>%1 deve ser uma probabilidade de 0 a 1, não &apos;%2&apos;</translation>
    </message>
    <message>
        <source>a probability from 0 to 1 (or %1, the level of a test)</source>
        <extracomment>What a missing p is for; %1 is the name of the other part (alpha).</extracomment>
        <translation>uma probabilidade de 0 a 1 (ou %1, o nível de significância de um teste)</translation>
    </message>
    <message>
        <source>%1 and %2 are two ways to say one area: give one of them</source>
        <translation>%1 e %2 são duas formas de indicar a mesma área: indique só uma</translation>
    </message>
    <message>
        <source>the level of the test, from 0 to 1</source>
        <translation>o nível de significância do teste, de 0 a 1</translation>
    </message>
    <message>
        <source>%1 is not for the %2 test, which takes %3 alone</source>
        <translation>%1 não se aplica ao teste %2, que só tem %3</translation>
    </message>
    <message>
        <source>%1 is not for the %2 test, which takes no degrees of freedom</source>
        <translation>%1 não se aplica ao teste %2, que não tem graus de liberdade</translation>
    </message>
    <message>
        <source>%1 of the %2 test must be %3</source>
        <translation>%1 do teste %2 deve ser %3</translation>
    </message>
    <message>
        <source>%1 must be %2</source>
        <translation>%1 deve ser %2</translation>
    </message>
    <message>
        <source>the statistic whose probability is wanted</source>
        <translation>a estatística cuja probabilidade se procura</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>X2</source>
        <translation>qui-quadrado</translation>
    </message>
    <message>
        <source>Fisher</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>t de Student</translation>
    </message>
    <message>
        <source>Unforeseen error</source>
        <translation>Erro imprevisto</translation>
    </message>
    <message>
        <source>The function is %1 criterion</source>
        <extracomment>The first line of the result; %1 is the test&apos;s name, as &quot;Student&quot;.</extracomment>
        <translation>A função é o teste %1</translation>
    </message>
    <message>
        <source>P=%1;  f1=%2;  f2=%3</source>
        <translation>P=%1;  f1=%2;  f2=%3</translation>
    </message>
    <message>
        <source>P=%1;  f1=%2</source>
        <translation>P=%1;  f1=%2</translation>
    </message>
    <message>
        <source>The exact criterion value = %1</source>
        <translation>O valor crítico exato = %1</translation>
    </message>
    <message>
        <source>The criterion value = %1</source>
        <translation>O valor crítico = %1</translation>
    </message>
    <message>
        <source>two-sided</source>
        <translation>bilateral</translation>
    </message>
    <message>
        <source>lower tail</source>
        <translation>unilateral à esquerda</translation>
    </message>
    <message>
        <source>upper tail</source>
        <translation>unilateral à direita</translation>
    </message>
    <message>
        <source>x=%1</source>
        <translation>x=%1</translation>
    </message>
    <message>
        <source>P=%1</source>
        <translation>P=%1</translation>
    </message>
    <message>
        <source>x=%1;  f1=%2</source>
        <translation>x=%1;  f1=%2</translation>
    </message>
    <message>
        <source>x=%1;  f1=%2;  f2=%3</source>
        <translation>x=%1;  f1=%2;  f2=%3</translation>
    </message>
    <message>
        <source>P = %1</source>
        <extracomment>The third line of a statistic&apos;s probability; %1 is the probability.</extracomment>
        <translation>P = %1</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>z</translation>
    </message>
    <message>
        <source>p = %1, %2</source>
        <extracomment>A statistic&apos;s p-value; %1 is the p-value, %2 the tail (&quot;two-sided&quot;, &quot;upper tail&quot;).</extracomment>
        <translation>p = %1, %2</translation>
    </message>
    <message>
        <source>R: %1; Python: %2</source>
        <extracomment>How others write the answer: R&apos;s and Python&apos;s code, kept as it is.</extracomment>
        <translation>R: %1; Python: %2</translation>
    </message>
    <message>
        <source>R: %1; spreadsheet: %2; Python: %3</source>
        <extracomment>How others write the answer: R&apos;s, a spreadsheet&apos;s and Python&apos;s code, kept as it is.</extracomment>
        <translation>R: %1; planilha: %2; Python: %3</translation>
    </message>
    <message>
        <source>P = %1 between %2 and %3 (two-sided α = %4)</source>
        <extracomment>What a two-sided critical value means: %1 is P, %2 and %3 the values, %4 alpha.</extracomment>
        <translation>P = %1 entre %2 e %3 (bilateral, α = %4)</translation>
    </message>
    <message>
        <source>P = %1 below %2 (upper-tail α = %3)</source>
        <extracomment>P below the value %2; %3 is alpha, the area above it.</extracomment>
        <translation>P = %1 abaixo de %2 (unilateral à direita, α = %3)</translation>
    </message>
    <message>
        <source>P = %1 below %2 (lower-tail α = %3)</source>
        <extracomment>P below the value %2, itself the level %3 of a lower-tail test.</extracomment>
        <translation>P = %1 abaixo de %2 (unilateral à esquerda, α = %3)</translation>
    </message>
    <message>
        <source>P = %1 above %2 (upper-tail α = %3)</source>
        <extracomment>P above the value %2, itself the level %3 of an upper-tail test.</extracomment>
        <translation>P = %1 acima de %2 (unilateral à direita, α = %3)</translation>
    </message>
    <message>
        <source>P = %1 above %2 (lower-tail α = %3)</source>
        <extracomment>P above the value %2; %3 is alpha, the area below it.</extracomment>
        <translation>P = %1 acima de %2 (unilateral à esquerda, α = %3)</translation>
    </message>
    <message>
        <source>P = %1 between %2 and %3; %4</source>
        <extracomment>The P of a statistic between -x and x (%2 and %3), then its p-value (%4).</extracomment>
        <translation>P = %1 entre %2 e %3; %4</translation>
    </message>
    <message>
        <source>P = %1 below %2; %3</source>
        <extracomment>The P of a statistic below x (%2), then its p-value (%3).</extracomment>
        <translation>P = %1 abaixo de %2; %3</translation>
    </message>
    <message>
        <source>P = %1 above %2; %3</source>
        <extracomment>The P of a statistic above x (%2), then its p-value (%3).</extracomment>
        <translation>P = %1 acima de %2; %3</translation>
    </message>
    <message>
        <source>For a test at level %1, type P = %2 or use α</source>
        <extracomment>Under a value whose P looks like a level typed as P: %1 is that level, %2 the P of the same test (1 - %1).</extracomment>
        <translation>Para um teste com nível de significância %1, digite P = %2 ou escolha α</translation>
    </message>
</context>
<context>
    <name>TableGenerator</name>
    <message>
        <source>The table is too large: %1 cells, at most %2 can be computed. Please shorten the lists.</source>
        <translation>A tabela é grande demais: %1 células, no máximo %2 podem ser calculadas. Encurte as listas.</translation>
    </message>
    <message>
        <source>There is not enough memory for a table of this size. Please shorten the lists.</source>
        <translation>Não há memória suficiente para uma tabela deste tamanho. Encurte as listas.</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>a saída padrão</translation>
    </message>
    <message>
        <source>Can&apos;t write the table to %1: %2</source>
        <extracomment>%1 is the file&apos;s name in quotes, %2 what the system said.</extracomment>
        <translation>Não foi possível gravar a tabela em %1: %2</translation>
    </message>
    <message>
        <source>Parameter is empty</source>
        <translation>O parâmetro está vazio</translation>
    </message>
    <message>
        <source>Can&apos;t start the table computation: %1</source>
        <extracomment>%1 is what the system said.</extracomment>
        <translation>Não foi possível iniciar o cálculo da tabela: %1</translation>
    </message>
    <message>
        <source>HTML Files</source>
        <translation>Arquivos HTML</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Table generator</source>
        <translation>Gerador de tabelas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>HTML5 Pages, printable</source>
        <translation>Páginas HTML5, para impressão</translation>
    </message>
    <message>
        <source>LaTeX Documents</source>
        <translation>Documentos LaTeX</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>Arquivos CSV</translation>
    </message>
    <message>
        <source>Markdown Files</source>
        <translation>Arquivos Markdown</translation>
    </message>
    <message>
        <source>Classic page</source>
        <translation>Página clássica</translation>
    </message>
    <message>
        <source>Textbook (published lists, exact values)</source>
        <translation>Livro-texto (listas usuais, valores exatos)</translation>
    </message>
    <message>
        <source>The table is written to
%1
but no program could be started to show it.</source>
        <extracomment>%1 is the page&apos;s full path, on a line of its own.</extracomment>
        <translation>A tabela foi gravada em
%1
mas nenhum programa pôde ser iniciado para mostrá-la.</translation>
    </message>
    <message>
        <source>the item is empty</source>
        <translation>o item está vazio</translation>
    </message>
    <message>
        <source>%1 is not allowed in this table</source>
        <extracomment>%1 is the item as typed (&quot;inf&quot;).</extracomment>
        <translation>%1 não é permitido nesta tabela</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <extracomment>%1 is the item as typed.</extracomment>
        <translation>%1 não é um número</translation>
    </message>
    <message>
        <source>%1 is not between %2 and %3</source>
        <extracomment>%1 is the item as typed, %2 and %3 the ends of the range.</extracomment>
        <translation>%1 não está entre %2 e %3</translation>
    </message>
    <message>
        <source>&amp;Degrees of freedom (splited by semicolons)</source>
        <translation>&amp;Graus de liberdade (separados por ponto e vírgula)</translation>
    </message>
    <message>
        <source>&amp;Output file</source>
        <translation>&amp;Arquivo de saída</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Pro&amp;curar...</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Formato</translation>
    </message>
    <message>
        <source>&amp;Numerator degrees of freedom (textbook Fisher)</source>
        <translation>Graus de liberdade do &amp;numerador (teste F, livro-texto)</translation>
    </message>
    <message>
        <source>&amp;Probabilities P (splited by semicolons)</source>
        <translation>&amp;Probabilidades P (separadas por ponto e vírgula)</translation>
    </message>
    <message>
        <source>&amp;Upper-tail areas (splited by semicolons)</source>
        <translation>Á&amp;reas unilaterais à direita α (separadas por ;)</translation>
    </message>
    <message>
        <source>Φ(z), the area below z</source>
        <translation>Φ(z), a área à esquerda de z</translation>
    </message>
    <message>
        <source>critical values for upper-tail areas</source>
        <translation>valores críticos para áreas unilaterais à direita α</translation>
    </message>
    <message>
        <source>critical values, P between −x and x</source>
        <translation>valores críticos, P entre −x e x (bilateral)</translation>
    </message>
    <message>
        <source>critical values, P below x (lower tail)</source>
        <translation>valores críticos, P à esquerda de x (unilateral à esquerda)</translation>
    </message>
    <message>
        <source>critical values, P above x (upper tail)</source>
        <translation>valores críticos, P à direita de x (unilateral à direita)</translation>
    </message>
    <message>
        <source>Table of %1:
%2</source>
        <extracomment>What OK writes: %1 is the test as the main window&apos;s list names it, %2 the values and the area they are for, on a line of its own.</extracomment>
        <translation>Tabela: %1
%2</translation>
    </message>
    <message>
        <source>Error in %1 value: %2, %3</source>
        <extracomment>%1 is the position of the first wrong item in the list, counted from 1, %2 the list&apos;s name (areas, probabilities...), %3 what is wrong with the item.</extracomment>
        <translation>Erro no valor nº %1: %2, %3</translation>
    </message>
    <message>
        <source>degrees of freedom</source>
        <translation>graus de liberdade</translation>
    </message>
    <message>
        <source>areas</source>
        <translation>áreas</translation>
    </message>
    <message>
        <source>probabilities</source>
        <translation>probabilidades</translation>
    </message>
    <message>
        <source>numerator degrees of freedom</source>
        <translation>graus de liberdade do numerador</translation>
    </message>
</context>
</TS>
