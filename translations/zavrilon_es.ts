<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Can&apos;t create Link Window!</source>
        <translation>¡No se puede crear la ventana del enlace!</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Zavrilon v.1.0</source>
        <translation>Zavrilon versión 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Introduzca un número entero.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Introduzca un número entero entre %1 y %2.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.
(The decimal separator is the full stop, as in 0.95.)</source>
        <extracomment>The decimal separator is always the full stop, in every language.</extracomment>
        <translation>Introduzca un número entre %1 y %2.
(El separador decimal es el punto, como en 0.95.)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Please enter a number.
(The decimal separator is the full stop, as in 0.95.)</source>
        <translation>Introduzca un número.
(El separador decimal es el punto, como en 0.95.)</translation>
    </message>
    <message>
        <source>Invalid value.</source>
        <translation>Valor no válido.</translation>
    </message>
    <message>
        <source>Picture size in pixels:</source>
        <translation>Tamaño de la imagen en píxeles:</translation>
    </message>
</context>
<context>
    <name>MainDialog</name>
    <message>
        <source>&amp;Numerical search</source>
        <extracomment>The window menu&apos;s switch from the exact values to the program&apos;s own numerical search, which integrates the density step by step.</extracomment>
        <translation>Búsqueda &amp;numérica</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Enter value in Probability editbox and click Calc button</source>
        <extracomment>&quot;Calc&quot; is the word on the button with the density picture: name it by its translation (&quot;C&amp;alc&quot;). Translations may show that 0.95 and 0,95 are both read.</extracomment>
        <translation>Introduzca la probabilidad (por ejemplo 0.95 o 0,95) y pulse el botón «Valor»</translation>
    </message>
    <message>
        <source>Can&apos;t create Plot browsing window!</source>
        <translation>¡No se puede crear la ventana del gráfico!</translation>
    </message>
    <message>
        <source>t (Student)</source>
        <translation>t (Student)</translation>
    </message>
    <message>
        <source>X-square</source>
        <extracomment>The chi-square test in the list of tests.</extracomment>
        <translation>Ji cuadrado</translation>
    </message>
    <message>
        <source>Fisher</source>
        <translation>F (Fisher)</translation>
    </message>
    <message>
        <source>Degrees of freedom</source>
        <translation>Grados de libertad</translation>
    </message>
    <message>
        <source>Draw the density</source>
        <translation>Dibujar la densidad</translation>
    </message>
    <message>
        <source>Calculate the critical value</source>
        <translation>Calcular el valor crítico</translation>
    </message>
    <message>
        <source>Make a table</source>
        <translation>Crear una tabla</translation>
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
        <translation>unilateral izquierda</translation>
    </message>
    <message>
        <source>upper</source>
        <extracomment>The tail choice: P above x, the level of a test.</extracomment>
        <translation>unilateral derecha</translation>
    </message>
    <message>
        <source>&amp;Tail</source>
        <extracomment>Which area P is: both tails, the lower or the upper; T is its key.</extracomment>
        <translation>&amp;Lado</translation>
    </message>
    <message>
        <source>Statistic &amp;x</source>
        <extracomment>The box of a test statistic x whose probability is wanted; x is its key.</extracomment>
        <translation>Estadístico &amp;x</translation>
    </message>
    <message>
        <source>The probability P of the statistic x for this test, its degrees of freedom and tail</source>
        <translation>La probabilidad P del estadístico x para esta prueba, sus grados de libertad y su lado</translation>
    </message>
    <message>
        <source>z (normal)</source>
        <extracomment>The normal distribution in the list of tests; z is its usual symbol.</extracomment>
        <translation>z (normal)</translation>
    </message>
    <message>
        <source>&amp;Criterion</source>
        <translation>&amp;Prueba</translation>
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
        <translation>Pro&amp;babilidad</translation>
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
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>P (area) or α (level): the area of the tail, or the level of the test in it</source>
        <extracomment>The choice beside the probability: what the number there is.</extracomment>
        <translation>P (área) o α (nivel de significación): el área del lado, o el nivel de significación de la prueba en él</translation>
    </message>
    <message>
        <source>Statistic x is empty: type the statistic whose probability you want, for example 2.3.</source>
        <translation>El estadístico x está vacío: introduzca el estadístico cuya probabilidad busca, por ejemplo 2.3.</translation>
    </message>
    <message>
        <source>&amp;Power and sample size...</source>
        <extracomment>The window menu&apos;s item that opens the power and sample size window.</extracomment>
        <translation>&amp;Potencia y tamaño muestral...</translation>
    </message>
    <message>
        <source>&amp;Noncentrality</source>
        <extracomment>The noncentrality (delta of the t, lambda of chi-square and F) of the test&apos;s noncentral form; empty or 0 is the central test. N is its key.</extracomment>
        <translation>&amp;No centralidad</translation>
    </message>
    <message>
        <source>Po&amp;wer...</source>
        <extracomment>Opens the power and sample size window; w is its key.</extracomment>
        <translation>P&amp;otencia...</translation>
    </message>
    <message>
        <source>Level α is empty: type the level of the test, for example 0.05.</source>
        <translation>El nivel de significación α está vacío: introduzca el nivel de la prueba, por ejemplo 0.05.</translation>
    </message>
    <message>
        <source>Probability P is empty: type the probability whose critical value you want, for example 0.95.</source>
        <translation>La probabilidad P está vacía: introduzca la probabilidad cuyo valor crítico busca, por ejemplo 0.95.</translation>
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
        <translation>ji-cuadrado</translation>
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
        <translation>El clic izquierdo amplía el intervalo de x en 1, el derecho lo reduce</translation>
    </message>
    <message>
        <source>Left click raises the top of the density axis by 0.2, right click lowers it</source>
        <translation>El clic izquierdo sube el extremo del eje de densidad en 0.2, el derecho lo baja</translation>
    </message>
    <message>
        <source>%1 criterion</source>
        <extracomment>The plot&apos;s title; %1 is the test&apos;s short name, as &quot;Student&quot; or &quot;X2&quot;.</extracomment>
        <translation>Prueba %1</translation>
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
        <translation>Sin densidad: los parámetros no son válidos</translation>
    </message>
    <message>
        <source> (left of the drawn range)</source>
        <translation> (a la izquierda del intervalo dibujado)</translation>
    </message>
    <message>
        <source> (right of the drawn range)</source>
        <translation> (a la derecha del intervalo dibujado)</translation>
    </message>
    <message>
        <source>%1 density</source>
        <extracomment>What the plot shows, for screen readers; %1 is the test&apos;s name.</extracomment>
        <translation>Densidad de la %1</translation>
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
        <translation>&amp;Copiar imagen</translation>
    </message>
    <message>
        <source>&amp;Save picture...</source>
        <translation>&amp;Guardar imagen...</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>Imagen PNG</translation>
    </message>
    <message>
        <source>SVG picture</source>
        <translation>Imagen SVG</translation>
    </message>
    <message>
        <source>Can&apos;t write the picture</source>
        <translation>No se puede escribir la imagen</translation>
    </message>
    <message>
        <source>Density plot</source>
        <translation>Gráfico de la densidad</translation>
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
        <translation>Sin valor crítico: la búsqueda dio %1</translation>
    </message>
    <message>
        <source>P = %1 between %2 and %3</source>
        <extracomment>The shaded central area; %1 is P, %2 and %3 the critical values.</extracomment>
        <translation>P = %1 entre %2 y %3</translation>
    </message>
    <message>
        <source>P = %1 below %2</source>
        <translation>P = %1 por debajo de %2</translation>
    </message>
    <message>
        <source>P = %1 above %2</source>
        <translation>P = %1 por encima de %2</translation>
    </message>
    <message>
        <source>Cut at the top: the density is infinite at 0</source>
        <translation>Cortada arriba: la densidad es infinita en 0</translation>
    </message>
    <message>
        <source>α = %1 in both tails</source>
        <extracomment>The two tails a two-sided P leaves; %1 is 1 - P.</extracomment>
        <translation>α = %1 en ambas colas</translation>
    </message>
    <message>
        <source>; x from %1 to %2, density from 0 to %3</source>
        <translation>; x de %1 a %2, densidad de 0 a %3</translation>
    </message>
    <message>
        <source>; shaded (%1): %2</source>
        <extracomment>What the plot shades, for screen readers; %1 is the tail, %2 the area&apos;s label.</extracomment>
        <translation>; sombreado (%1): %2</translation>
    </message>
    <message>
        <source>, the area beyond %1</source>
        <extracomment>Where the p-value&apos;s area lies; %1 is the statistic, with a plus-minus sign if two-sided.</extracomment>
        <translation>, el área más allá de %1</translation>
    </message>
</context>
<context>
    <name>Power</name>
    <message>
        <source>H0, no effect: %1</source>
        <extracomment>The power picture&apos;s legend: the density without the effect; %1 is &quot;t(126)&quot; or the like.</extracomment>
        <translation>H0, sin efecto: %1</translation>
    </message>
    <message>
        <source>H1, %1 = %2: %3, %4 = %5</source>
        <extracomment>The density with the effect; %1 the effect&apos;s symbol, %2 its size, %3 &quot;t(126)&quot;, %4 the noncentrality&apos;s symbol and %5 its value.</extracomment>
        <translation>H1, %1 = %2: %3, %4 = %5</translation>
    </message>
    <message>
        <source>α = %1: rejects with no effect</source>
        <extracomment>The area alpha; %1 is the level.</extracomment>
        <translation>α = %1: rechaza sin efecto</translation>
    </message>
    <message>
        <source>β = %1: misses the effect; power %2</source>
        <extracomment>The area beta; %1 is 1 - power, %2 the power.</extracomment>
        <translation>β = %1: no detecta el efecto; potencia %2</translation>
    </message>
    <message>
        <source>Power: %1</source>
        <extracomment>The power picture&apos;s title; %1 is the design&apos;s test, as &quot;two-sample t test&quot;.</extracomment>
        <translation>Potencia: %1</translation>
    </message>
    <message>
        <source>beyond ±%1</source>
        <translation>más allá de ±%1</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation>entre %1 y %2</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>por encima de %1</translation>
    </message>
    <message>
        <source>below %1</source>
        <translation>por debajo de %1</translation>
    </message>
    <message>
        <source>%1, %2: %3 and %4; x from %5 to %6, density from 0 to %7; shaded: %8, %9</source>
        <extracomment>The power picture for screen readers; %1 the title, %2 the tail and n, %3 and %4 the densities, %5 to %7 the range, %8 alpha and its side, %9 beta and its side.</extracomment>
        <translation>%1, %2: %3 y %4; x de %5 a %6, densidad de 0 a %7; sombreado: %8, %9</translation>
    </message>
    <message>
        <source>α = %1 under H0 %2</source>
        <translation>α = %1 bajo H0 %2</translation>
    </message>
    <message>
        <source>β = %1 under H1 %2 (power %3)</source>
        <translation>β = %1 bajo H1 %2 (potencia %3)</translation>
    </message>
    <message>
        <source>the effect %1</source>
        <translation>el tamaño del efecto %1</translation>
    </message>
    <message>
        <source>Power against %2: %1</source>
        <extracomment>The power curve&apos;s title; %1 the design&apos;s test, %2 what the curve runs against.</extracomment>
        <translation>Potencia frente a %2: %1</translation>
    </message>
    <message>
        <source>%1: power %2</source>
        <extracomment>The answer&apos;s point on the power curve; %1 is &quot;n = 64&quot; or &quot;d = 0.5&quot;, %2 the power.</extracomment>
        <translation>%1: potencia %2</translation>
    </message>
    <message>
        <source>No power curve: the question has no answer</source>
        <translation>Sin curva de potencia: la pregunta no tiene respuesta</translation>
    </message>
    <message>
        <source>%1, %2: power %3 at %4 to %5 at %6; marked: %7</source>
        <extracomment>The power curve for screen readers; %1 the title, %2 what is held, %3 to %6 the ends, %7 the answer&apos;s point.</extracomment>
        <translation>%1, %2: potencia %3 en %4 a %5 en %6; marcado: %7</translation>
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
        <translation>en total</translation>
    </message>
</context>
<context>
    <name>PowerDialog</name>
    <message>
        <source>d = (mean1 - mean2) / SD, SD = sqrt(((n1 - 1) SD1^2 + (n2 - 1) SD2^2) / (n1 + n2 - 2)), the pooled standard deviation</source>
        <translation>d = (media1 - media2) / DE, DE = sqrt(((n1 - 1) DE1^2 + (n2 - 1) DE2^2) / (n1 + n2 - 2)), la desviación típica combinada</translation>
    </message>
    <message>
        <source>one-sample t test</source>
        <translation>Prueba t de Student para una muestra</translation>
    </message>
    <message>
        <source>d = (mean - mu0) / SD, mu0 the mean under the null hypothesis</source>
        <translation>d = (media - mu0) / DE, mu0 la media bajo la hipótesis nula</translation>
    </message>
    <message>
        <source>paired t test</source>
        <translation>Prueba t de Student para muestras relacionadas</translation>
    </message>
    <message>
        <source>d = mean of the differences / SD of the differences</source>
        <translation>d = media de las diferencias / DE de las diferencias</translation>
    </message>
    <message>
        <source>two-sample t test</source>
        <translation>Prueba t de Student para dos muestras independientes</translation>
    </message>
    <message>
        <source>chi-square goodness-of-fit test</source>
        <translation>Prueba ji-cuadrado de bondad de ajuste</translation>
    </message>
    <message>
        <source>w = sqrt(sum of (p1 - p0)^2 / p0 over the cells), p0 the null proportions</source>
        <translation>w = sqrt(suma de (p1 - p0)^2 / p0 sobre las celdas), p0 las proporciones bajo la hipótesis nula</translation>
    </message>
    <message>
        <source>chi-square test of a contingency table</source>
        <translation>Prueba ji-cuadrado de una tabla de contingencia</translation>
    </message>
    <message>
        <source>w = sqrt(sum of (p1 - p0)^2 / p0 over the cells), p0 the products of the margins; degrees of freedom (rows - 1) (columns - 1)</source>
        <translation>w = sqrt(suma de (p1 - p0)^2 / p0 sobre las celdas), p0 los productos de los márgenes; grados de libertad (filas - 1) (columnas - 1)</translation>
    </message>
    <message>
        <source>one-way ANOVA F test</source>
        <translation>Prueba F del ANOVA de un factor</translation>
    </message>
    <message>
        <source>f = SD of the group means / SD within the groups, SD of the means = sqrt(sum of (mean_i - mean)^2 / k)</source>
        <translation>f = DE de las medias de los grupos / DE dentro de los grupos, DE de las medias = sqrt(suma de (media_i - media)^2 / k)</translation>
    </message>
    <message>
        <source>multiple regression F test</source>
        <translation>Prueba F de la regresión múltiple</translation>
    </message>
    <message>
        <source>f² = R² / (1 - R²)</source>
        <translation>f² = R² / (1 - R²)</translation>
    </message>
    <message>
        <source>z test of one proportion</source>
        <translation>Prueba z de una proporción</translation>
    </message>
    <message>
        <source>h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p0)), p0 the proportion under the null hypothesis</source>
        <translation>h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p0)), p0 la proporción bajo la hipótesis nula</translation>
    </message>
    <message>
        <source>z test of two proportions</source>
        <translation>Prueba z de dos proporciones</translation>
    </message>
    <message>
        <source>h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p2))</source>
        <translation>h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p2))</translation>
    </message>
    <message>
        <source>n = %1 per group (%2 in all)</source>
        <translation>n = %1 por grupo (%2 en total)</translation>
    </message>
    <message>
        <source>n1 = %1 and n2 = %2 (%3 in all)</source>
        <translation>n1 = %1 y n2 = %2 (%3 en total)</translation>
    </message>
    <message>
        <source>n = %1 per group (%2 in all, %3 groups)</source>
        <translation>n = %1 por grupo (%2 en total, %3 grupos)</translation>
    </message>
    <message>
        <source>n = %1 pairs</source>
        <translation>n = %1 pares</translation>
    </message>
    <message>
        <source>N = %1 in all</source>
        <translation>N = %1 en total</translation>
    </message>
    <message>
        <source>upper tail</source>
        <translation>unilateral derecha</translation>
    </message>
    <message>
        <source>two-sided</source>
        <translation>bilateral</translation>
    </message>
    <message>
        <source>lower tail</source>
        <translation>unilateral izquierda</translation>
    </message>
    <message>
        <source>%1, critical value %2, noncentrality %3 = %4</source>
        <translation>%1, valor crítico %2, no centralidad %3 = %4</translation>
    </message>
    <message>
        <source>Power = %1 with %2 and %3</source>
        <translation>Potencia = %1 con %2 y %3</translation>
    </message>
    <message>
        <source>%1: the smallest that reaches power %2 with %3; its power is %4</source>
        <translation>%1: el menor que alcanza la potencia %2 con %3; su potencia es %4</translation>
    </message>
    <message>
        <source>The smallest effect that reaches power %1 with %2: %3</source>
        <translation>El menor efecto que alcanza la potencia %1 con %2: %3</translation>
    </message>
    <message>
        <source>α = %1: the level at which %2 and %3 reach power %4</source>
        <translation>α = %1: el nivel al que %2 y %3 alcanzan la potencia %4</translation>
    </message>
    <message>
        <source>The test: %1</source>
        <translation>La prueba: %1</translation>
    </message>
    <message>
        <source>Effect size %1: small %2, medium %3, large %4; %5</source>
        <translation>Tamaño del efecto %1: pequeño %2, mediano %3, grande %4; %5</translation>
    </message>
    <message>
        <source>pooled SD = %1, d = %2</source>
        <extracomment>The converter&apos;s answer: %1 the pooled standard deviation, %2 the effect size d.</extracomment>
        <translation>DE combinada = %1, d = %2</translation>
    </message>
    <message>
        <source>&amp;Design</source>
        <translation>&amp;Diseño</translation>
    </message>
    <message>
        <source>&amp;Tail</source>
        <extracomment>The tail in which the test rejects; T is its key.</extracomment>
        <translation>&amp;Lado</translation>
    </message>
    <message>
        <source>Le&amp;vel α</source>
        <extracomment>The level of the test, alpha; v is its key.</extracomment>
        <translation>&amp;Nivel α</translation>
    </message>
    <message>
        <source>Po&amp;wer 1 − β</source>
        <extracomment>The power, the chance that the test rejects when the effect is there.</extracomment>
        <translation>&amp;Potencia 1 − β</translation>
    </message>
    <message>
        <source>&amp;Effect size</source>
        <translation>Tamaño del &amp;efecto</translation>
    </message>
    <message>
        <source>Sample si&amp;ze n</source>
        <extracomment>The sample size; the result says whether it is per group, pairs or in all.</extracomment>
        <translation>&amp;Tamaño muestral n</translation>
    </message>
    <message>
        <source>&amp;Groups k</source>
        <translation>&amp;Grupos k</translation>
    </message>
    <message>
        <source>Degrees o&amp;f freedom</source>
        <extracomment>The degrees of freedom of a chi-square test.</extracomment>
        <translation>Grado&amp;s de libertad</translation>
    </message>
    <message>
        <source>P&amp;redictors u</source>
        <translation>Predict&amp;ores u</translation>
    </message>
    <message>
        <source>Rati&amp;o n2 / n1</source>
        <extracomment>The size of the second group over the first.</extracomment>
        <translation>Ra&amp;zón n2 / n1</translation>
    </message>
    <message>
        <source>d from means and standard deviations</source>
        <translation>d a partir de medias y desviaciones típicas</translation>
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
        <translation>&amp;Media</translation>
    </message>
    <message>
        <source>&amp;SD</source>
        <extracomment>The standard deviation of a group.</extracomment>
        <translation>Desv. típ&amp;ica</translation>
    </message>
    <message>
        <source>S&amp;ize</source>
        <extracomment>The groups&apos; sizes; left empty, the groups are taken as equal.</extracomment>
        <translation>T&amp;amaño</translation>
    </message>
    <message>
        <source>&amp;Use as d</source>
        <extracomment>Computes d from the means and SDs and puts it into the effect size box.</extracomment>
        <translation>&amp;Usar como d</translation>
    </message>
    <message>
        <source>d = (mean 1 − mean 2) / pooled SD, into the effect size</source>
        <translation>d = (media 1 − media 2) / DE combinada, al tamaño del efecto</translation>
    </message>
    <message>
        <source>&amp;Compute</source>
        <translation>Calcula&amp;r</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Power and sample size</source>
        <translation>Potencia y tamaño muestral</translation>
    </message>
    <message>
        <source>Power curve</source>
        <translation>Curva de potencia</translation>
    </message>
    <message>
        <source>Save the curve as CS&amp;V...</source>
        <translation>Guardar la curva como CS&amp;V...</translation>
    </message>
    <message>
        <source>Can&apos;t write the curve</source>
        <translation>No se puede escribir la curva</translation>
    </message>
    <message>
        <source>Densities, α and β</source>
        <translation>Densidades, α y β</translation>
    </message>
    <message>
        <source>Power against n</source>
        <translation>Potencia según n</translation>
    </message>
    <message>
        <source>Power against the effect</source>
        <translation>Potencia según el efecto</translation>
    </message>
    <message>
        <source>The picture: both densities with α and β, or the power curve</source>
        <extracomment>The choice of the picture under the answer.</extracomment>
        <translation>La imagen: ambas densidades con α y β, o la curva de potencia</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <extracomment>A refusal: %1 the part, %2 what it takes, %3 the text as typed.</extracomment>
        <translation>%1 debe ser %2, no «%3»</translation>
    </message>
    <message>
        <source>%1 is required: %2</source>
        <translation>%1 es obligatorio: %2</translation>
    </message>
    <message>
        <source>the number of groups k, a whole number from 2</source>
        <translation>el número de grupos k, un entero desde 2</translation>
    </message>
    <message>
        <source>the test&apos;s degrees of freedom, a whole number from 1</source>
        <translation>los grados de libertad de la prueba, un entero desde 1</translation>
    </message>
    <message>
        <source>the number of predictors u, a whole number from 1</source>
        <translation>el número de predictores u, un entero desde 1</translation>
    </message>
    <message>
        <source>n2 / n1, a number from 0.001 to 1000</source>
        <translation>n2 / n1, un número de 0.001 a 1000</translation>
    </message>
    <message>
        <source>%1 is not for the %2 design</source>
        <translation>%1 no es para el diseño %2</translation>
    </message>
    <message>
        <source>%1 is required for the %2 design: %3</source>
        <translation>%1 es obligatorio para el diseño %2: %3</translation>
    </message>
    <message>
        <source>%1 must be %2 (up to 100000), not &apos;%3&apos;</source>
        <translation>%1 debe ser %2 (hasta 100000), no «%3»</translation>
    </message>
    <message>
        <source>%1 %2 is not for the %3 design: its test rejects in the upper tail only</source>
        <translation>%1 %2 no es para el diseño %3: su prueba rechaza solo a la derecha</translation>
    </message>
    <message>
        <source>%1 must be %2, the effect size %3, not &apos;%4&apos;</source>
        <translation>%1 debe ser %2, el tamaño del efecto %3, no «%4»</translation>
    </message>
    <message>
        <source>a number (its sign is the side of the effect)</source>
        <translation>un número (su signo es el lado del efecto)</translation>
    </message>
    <message>
        <source>a number from 0 up</source>
        <translation>un número desde 0</translation>
    </message>
    <message>
        <source>the level of the test, from 0 to 1</source>
        <translation>el nivel de la prueba, de 0 a 1</translation>
    </message>
    <message>
        <source>%1 must be a level between 0 and 1, not &apos;%2&apos;</source>
        <translation>%1 debe ser un nivel entre 0 y 1, no «%2»</translation>
    </message>
    <message>
        <source>the power, between 0 and 1</source>
        <translation>la potencia, entre 0 y 1</translation>
    </message>
    <message>
        <source>%1 must be a power between 0 and 1, not &apos;%2&apos;</source>
        <translation>%1 debe ser una potencia entre 0 y 1, no «%2»</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 (%3) to 1000000000, not &apos;%4&apos;</source>
        <extracomment>%2 the smallest n, %3 what n counts (per group, pairs, in all, subjects).</extracomment>
        <translation>%1 debe ser un entero de %2 (%3) a 1000000000, no «%4»</translation>
    </message>
    <message>
        <source>subjects</source>
        <translation>sujetos</translation>
    </message>
    <message>
        <source>%1 is required, unless %2 and %3 are both given to find the smallest detectable effect</source>
        <translation>%1 es obligatorio, salvo que se den %2 y %3 para hallar el menor efecto detectable</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4 are all given: leave out the one to find</source>
        <translation>%1, %2, %3 y %4 están todos dados: deje vacío el que se busca</translation>
    </message>
    <message>
        <source>give %1 to find the power, or %2 to find the sample size</source>
        <translation>dé %1 para hallar la potencia, o %2 para hallar el tamaño muestral</translation>
    </message>
    <message>
        <source>above 0</source>
        <translation>mayor que 0</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un número</translation>
    </message>
    <message>
        <source>a whole number from 1 (both empty: equal groups)</source>
        <translation>un entero desde 1 (ambos vacíos: grupos iguales)</translation>
    </message>
    <message>
        <source>such that n1 + n2 is at least 3</source>
        <translation>tal que n1 + n2 sea al menos 3</translation>
    </message>
    <message>
        <source>d is beyond the range of numbers</source>
        <translation>d está fuera del rango de los números</translation>
    </message>
    <message>
        <source>an effect of 0 has power alpha = %1 at every n: no n reaches power %2</source>
        <translation>un efecto de 0 tiene potencia α = %1 con todo n: ningún n alcanza la potencia %2</translation>
    </message>
    <message>
        <source>the effect %1 = %2 lies on the side the upper tail does not reject: its power stays below alpha at every n</source>
        <translation>el efecto %1 = %2 está del lado en que la prueba unilateral derecha no rechaza: su potencia queda bajo α con todo n</translation>
    </message>
    <message>
        <source>the effect %1 = %2 lies on the side the lower tail does not reject: its power stays below alpha at every n</source>
        <translation>el efecto %1 = %2 está del lado en que la prueba unilateral izquierda no rechaza: su potencia queda bajo α con todo n</translation>
    </message>
    <message>
        <source>no n up to %1 reaches power %2 with %3 = %4: the effect is too small</source>
        <translation>ningún n hasta %1 alcanza la potencia %2 con %3 = %4: el efecto es demasiado pequeño</translation>
    </message>
    <message>
        <source>power %1 is not above alpha = %2, which an effect of 0 already has</source>
        <translation>la potencia %1 no supera α = %2, que ya tiene un efecto de 0</translation>
    </message>
    <message>
        <source>no effect reaches power %1 at this n</source>
        <translation>ningún efecto alcanza la potencia %1 con este n</translation>
    </message>
    <message>
        <source>no alpha below 1 reaches power %1 at this n and effect</source>
        <translation>ningún α menor que 1 alcanza la potencia %1 con este n y este efecto</translation>
    </message>
    <message>
        <source>unforeseen question</source>
        <translation>pregunta imprevista</translation>
    </message>
</context>
<context>
    <name>Request</name>
    <message>
        <source>or</source>
        <extracomment>Joins the last two names of a list: &quot;student, chi-square, fisher or normal&quot;.</extracomment>
        <translation>o</translation>
    </message>
    <message>
        <source>a number from %1 to %2, or inf</source>
        <translation>un número de %1 a %2, o inf</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>un número de %1 a %2</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <translation>%1 debe ser %2, no &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 %2 is not one of the %3 test&apos;s: %4</source>
        <extracomment>%1 is the part&apos;s name (tail), %2 the tail as typed, %3 the test&apos;s name and %4 its tails: &quot;tail two-sided is not one of the fisher test&apos;s: lower or upper&quot;.</extracomment>
        <translation>%1 %2 no es una de las colas de la prueba %3: %4</translation>
    </message>
    <message>
        <source>%1 must be two-sided (or both), lower or upper, not &apos;%2&apos;</source>
        <extracomment>The tails&apos; names stay as they are typed.</extracomment>
        <translation>%1 debe ser two-sided (o both), lower o upper, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 must be default, search or exact, not &apos;%2&apos;</source>
        <extracomment>The methods&apos; names stay as they are typed.</extracomment>
        <translation>%1 debe ser default, search o exact, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 is not for the %2 test, which has no noncentral form</source>
        <translation>%1 no es para la prueba %2, que no tiene forma no central</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1 debe ser un número de %2 a %3, no &apos;%4&apos;</translation>
    </message>
    <message>
        <source>%1 needs finite degrees of freedom: the noncentral %2 has no limit at inf</source>
        <translation>%1 necesita grados de libertad finitos: la %2 no central no tiene límite en inf</translation>
    </message>
    <message>
        <source>%1 is required: %2</source>
        <translation>falta %1: %2</translation>
    </message>
    <message>
        <source>%1 is empty: %2</source>
        <translation>%1 está vacío: %2</translation>
    </message>
    <message>
        <source>%1 must be a decimal number with a full stop (0.95 or 1e-5), not &apos;%2&apos;</source>
        <translation>%1 debe ser un número decimal con punto (0.95 o 1e-5), no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 must be a decimal number with a full stop (2.3, 1e-5 or inf), not &apos;%2&apos;</source>
        <translation>%1 debe ser un número decimal con punto (2.3, 1e-5 o inf), no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 is out of range: &apos;%2&apos; lies beyond the largest number (about 1.8e308)</source>
        <translation>%1 está fuera de rango: &apos;%2&apos; supera el mayor número (cerca de 1.8e308)</translation>
    </message>
    <message>
        <source>%1 must be a level from 0 to 1, not &apos;%2&apos;</source>
        <translation>%1 debe ser un nivel de significación de 0 a 1, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 must be a probability from 0 to 1, not &apos;%2&apos;</source>
        <translation>%1 debe ser una probabilidad de 0 a 1, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>a probability from 0 to 1 (or %1, the level of a test)</source>
        <extracomment>What a missing p is for; %1 is the name of the other part (alpha).</extracomment>
        <translation>una probabilidad de 0 a 1 (o %1, el nivel de significación de una prueba)</translation>
    </message>
    <message>
        <source>%1 and %2 are two ways to say one area: give one of them</source>
        <translation>%1 y %2 son dos maneras de indicar la misma área: indique solo una</translation>
    </message>
    <message>
        <source>the level of the test, from 0 to 1</source>
        <translation>el nivel de significación de la prueba, de 0 a 1</translation>
    </message>
    <message>
        <source>%1 is not for the %2 test, which takes %3 alone</source>
        <translation>%1 no es para la prueba %2, que solo tiene %3</translation>
    </message>
    <message>
        <source>%1 is not for the %2 test, which takes no degrees of freedom</source>
        <translation>%1 no es para la prueba %2, que no tiene grados de libertad</translation>
    </message>
    <message>
        <source>%1 of the %2 test must be %3</source>
        <translation>%1 de la prueba %2 debe ser %3</translation>
    </message>
    <message>
        <source>%1 must be %2</source>
        <translation>%1 debe ser %2</translation>
    </message>
    <message>
        <source>the statistic whose probability is wanted</source>
        <translation>el estadístico cuya probabilidad se busca</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>X2</source>
        <translation>ji-cuadrado</translation>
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
        <translation>Error imprevisto</translation>
    </message>
    <message>
        <source>The function is %1 criterion</source>
        <extracomment>The first line of the result; %1 is the test&apos;s name, as &quot;Student&quot;.</extracomment>
        <translation>La función es la prueba %1</translation>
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
        <translation>El valor crítico exacto = %1</translation>
    </message>
    <message>
        <source>The criterion value = %1</source>
        <translation>El valor crítico = %1</translation>
    </message>
    <message>
        <source>two-sided</source>
        <translation>bilateral</translation>
    </message>
    <message>
        <source>lower tail</source>
        <translation>unilateral izquierda</translation>
    </message>
    <message>
        <source>upper tail</source>
        <translation>unilateral derecha</translation>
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
        <translation>R: %1; hoja de cálculo: %2; Python: %3</translation>
    </message>
    <message>
        <source>P = %1 between %2 and %3 (two-sided α = %4)</source>
        <extracomment>What a two-sided critical value means: %1 is P, %2 and %3 the values, %4 alpha.</extracomment>
        <translation>P = %1 entre %2 y %3 (bilateral, α = %4)</translation>
    </message>
    <message>
        <source>P = %1 below %2 (upper-tail α = %3)</source>
        <extracomment>P below the value %2; %3 is alpha, the area above it.</extracomment>
        <translation>P = %1 por debajo de %2 (unilateral derecha, α = %3)</translation>
    </message>
    <message>
        <source>P = %1 below %2 (lower-tail α = %3)</source>
        <extracomment>P below the value %2, itself the level %3 of a lower-tail test.</extracomment>
        <translation>P = %1 por debajo de %2 (unilateral izquierda, α = %3)</translation>
    </message>
    <message>
        <source>P = %1 above %2 (upper-tail α = %3)</source>
        <extracomment>P above the value %2, itself the level %3 of an upper-tail test.</extracomment>
        <translation>P = %1 por encima de %2 (unilateral derecha, α = %3)</translation>
    </message>
    <message>
        <source>P = %1 above %2 (lower-tail α = %3)</source>
        <extracomment>P above the value %2; %3 is alpha, the area below it.</extracomment>
        <translation>P = %1 por encima de %2 (unilateral izquierda, α = %3)</translation>
    </message>
    <message>
        <source>P = %1 between %2 and %3; %4</source>
        <extracomment>The P of a statistic between -x and x (%2 and %3), then its p-value (%4).</extracomment>
        <translation>P = %1 entre %2 y %3; %4</translation>
    </message>
    <message>
        <source>P = %1 below %2; %3</source>
        <extracomment>The P of a statistic below x (%2), then its p-value (%3).</extracomment>
        <translation>P = %1 por debajo de %2; %3</translation>
    </message>
    <message>
        <source>P = %1 above %2; %3</source>
        <extracomment>The P of a statistic above x (%2), then its p-value (%3).</extracomment>
        <translation>P = %1 por encima de %2; %3</translation>
    </message>
    <message>
        <source>For a test at level %1, type P = %2 or use α</source>
        <extracomment>Under a value whose P looks like a level typed as P: %1 is that level, %2 the P of the same test (1 - %1).</extracomment>
        <translation>Para una prueba con nivel de significación %1, escriba P = %2 o elija α</translation>
    </message>
</context>
<context>
    <name>TableGenerator</name>
    <message>
        <source>The table is too large: %1 cells, at most %2 can be computed. Please shorten the lists.</source>
        <translation>La tabla es demasiado grande: %1 celdas, se pueden calcular como máximo %2. Acorte las listas.</translation>
    </message>
    <message>
        <source>There is not enough memory for a table of this size. Please shorten the lists.</source>
        <translation>No hay memoria suficiente para una tabla de este tamaño. Acorte las listas.</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>la salida estándar</translation>
    </message>
    <message>
        <source>Can&apos;t write the table to %1: %2</source>
        <extracomment>%1 is the file&apos;s name in quotes, %2 what the system said.</extracomment>
        <translation>No se puede escribir la tabla en %1: %2</translation>
    </message>
    <message>
        <source>Parameter is empty</source>
        <translation>El parámetro está vacío</translation>
    </message>
    <message>
        <source>Can&apos;t start the table computation: %1</source>
        <extracomment>%1 is what the system said.</extracomment>
        <translation>No se puede iniciar el cálculo de la tabla: %1</translation>
    </message>
    <message>
        <source>HTML Files</source>
        <translation>Archivos HTML</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Table generator</source>
        <translation>Generador de tablas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>HTML5 Pages, printable</source>
        <translation>Páginas HTML5, imprimibles</translation>
    </message>
    <message>
        <source>LaTeX Documents</source>
        <translation>Documentos LaTeX</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>Archivos CSV</translation>
    </message>
    <message>
        <source>Markdown Files</source>
        <translation>Archivos Markdown</translation>
    </message>
    <message>
        <source>Classic page</source>
        <translation>Página clásica</translation>
    </message>
    <message>
        <source>Textbook (published lists, exact values)</source>
        <translation>Libro de texto (valores exactos)</translation>
    </message>
    <message>
        <source>The table is written to
%1
but no program could be started to show it.</source>
        <extracomment>%1 is the page&apos;s full path, on a line of its own.</extracomment>
        <translation>La tabla se ha escrito en
%1
pero no se pudo iniciar ningún programa para mostrarla.</translation>
    </message>
    <message>
        <source>the item is empty</source>
        <translation>el elemento está vacío</translation>
    </message>
    <message>
        <source>%1 is not allowed in this table</source>
        <extracomment>%1 is the item as typed (&quot;inf&quot;).</extracomment>
        <translation>%1 no está permitido en esta tabla</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <extracomment>%1 is the item as typed.</extracomment>
        <translation>%1 no es un número</translation>
    </message>
    <message>
        <source>%1 is not between %2 and %3</source>
        <extracomment>%1 is the item as typed, %2 and %3 the ends of the range.</extracomment>
        <translation>%1 no está entre %2 y %3</translation>
    </message>
    <message>
        <source>&amp;Degrees of freedom (splited by semicolons)</source>
        <translation>&amp;Grados de libertad (separados por punto y coma)</translation>
    </message>
    <message>
        <source>&amp;Output file</source>
        <translation>&amp;Archivo de salida</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Formato</translation>
    </message>
    <message>
        <source>&amp;Numerator degrees of freedom (textbook Fisher)</source>
        <translation>Grados de libertad del &amp;numerador (prueba F, libro de texto)</translation>
    </message>
    <message>
        <source>&amp;Probabilities P (splited by semicolons)</source>
        <translation>&amp;Probabilidades P (separadas por punto y coma)</translation>
    </message>
    <message>
        <source>&amp;Upper-tail areas (splited by semicolons)</source>
        <translation>Á&amp;reas unilaterales derechas α (separadas por ;)</translation>
    </message>
    <message>
        <source>Φ(z), the area below z</source>
        <translation>Φ(z), el área a la izquierda de z</translation>
    </message>
    <message>
        <source>critical values for upper-tail areas</source>
        <translation>valores críticos para áreas unilaterales derechas α</translation>
    </message>
    <message>
        <source>critical values, P between −x and x</source>
        <translation>valores críticos, P entre −x y x (bilateral)</translation>
    </message>
    <message>
        <source>critical values, P below x (lower tail)</source>
        <translation>valores críticos, P a la izquierda de x (unilateral izquierda)</translation>
    </message>
    <message>
        <source>critical values, P above x (upper tail)</source>
        <translation>valores críticos, P a la derecha de x (unilateral derecha)</translation>
    </message>
    <message>
        <source>Table of %1:
%2</source>
        <extracomment>What OK writes: %1 is the test as the main window&apos;s list names it, %2 the values and the area they are for, on a line of its own.</extracomment>
        <translation>Tabla: %1
%2</translation>
    </message>
    <message>
        <source>Error in %1 value: %2, %3</source>
        <extracomment>%1 is the position of the first wrong item in the list, counted from 1, %2 the list&apos;s name (areas, probabilities...), %3 what is wrong with the item.</extracomment>
        <translation>Error en el valor n.º %1: %2, %3</translation>
    </message>
    <message>
        <source>degrees of freedom</source>
        <translation>grados de libertad</translation>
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
        <translation>grados de libertad del numerador</translation>
    </message>
</context>
</TS>
