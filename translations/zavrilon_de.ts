<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Can&apos;t create Link Window!</source>
        <translation>Das Fenster für den Link kann nicht angelegt werden!</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Zavrilon</translation>
    </message>
    <message>
        <source>Zavrilon v.1.0</source>
        <translation>Zavrilon Version 1.0</translation>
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
        <translation>Bitte eine ganze Zahl eingeben.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte eine ganze Zahl zwischen %1 und %2 eingeben.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.
(The decimal separator is the full stop, as in 0.95.)</source>
        <extracomment>The decimal separator is always the full stop, in every language.</extracomment>
        <translation>Bitte eine Zahl zwischen %1 und %2 eingeben.
(Das Dezimaltrennzeichen ist der Punkt, wie in 0.95.)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Please enter a number.
(The decimal separator is the full stop, as in 0.95.)</source>
        <translation>Bitte eine Zahl eingeben.
(Das Dezimaltrennzeichen ist der Punkt, wie in 0.95.)</translation>
    </message>
    <message>
        <source>Invalid value.</source>
        <translation>Ungültiger Wert.</translation>
    </message>
    <message>
        <source>Picture size in pixels:</source>
        <translation>Bildgröße in Pixeln:</translation>
    </message>
</context>
<context>
    <name>MainDialog</name>
    <message>
        <source>&amp;Numerical search</source>
        <extracomment>The window menu&apos;s switch from the exact values to the program&apos;s own numerical search, which integrates the density step by step.</extracomment>
        <translation>&amp;Numerische Suche</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber Zavrilon...</translation>
    </message>
    <message>
        <source>Enter value in Probability editbox and click Calc button</source>
        <extracomment>&quot;Calc&quot; is the word on the button with the density picture: name it by its translation (&quot;C&amp;alc&quot;). Translations may show that 0.95 and 0,95 are both read.</extracomment>
        <translation>Wahrscheinlichkeit eingeben (etwa 0.95 oder 0,95) und auf die Schaltfläche „Wert“ klicken</translation>
    </message>
    <message>
        <source>Can&apos;t create Plot browsing window!</source>
        <translation>Das Fenster für die Grafik kann nicht angelegt werden!</translation>
    </message>
    <message>
        <source>t (Student)</source>
        <translation>t (Student)</translation>
    </message>
    <message>
        <source>X-square</source>
        <extracomment>The chi-square test in the list of tests.</extracomment>
        <translation>Chi-Quadrat</translation>
    </message>
    <message>
        <source>Fisher</source>
        <translation>F (Fisher)</translation>
    </message>
    <message>
        <source>Degrees of freedom</source>
        <translation>Freiheitsgrade</translation>
    </message>
    <message>
        <source>Draw the density</source>
        <translation>Dichte zeichnen</translation>
    </message>
    <message>
        <source>Calculate the critical value</source>
        <translation>Kritischen Wert berechnen</translation>
    </message>
    <message>
        <source>Make a table</source>
        <translation>Tabelle erstellen</translation>
    </message>
    <message>
        <source>Copy &amp;value</source>
        <translation>&amp;Wert kopieren</translation>
    </message>
    <message>
        <source>both</source>
        <extracomment>The tail choice: P between -x and x.</extracomment>
        <translation>zweiseitig</translation>
    </message>
    <message>
        <source>lower</source>
        <extracomment>The tail choice: P below x.</extracomment>
        <translation>linksseitig</translation>
    </message>
    <message>
        <source>upper</source>
        <extracomment>The tail choice: P above x, the level of a test.</extracomment>
        <translation>rechtsseitig</translation>
    </message>
    <message>
        <source>&amp;Tail</source>
        <extracomment>Which area P is: both tails, the lower or the upper; T is its key.</extracomment>
        <translation>&amp;Seite</translation>
    </message>
    <message>
        <source>Statistic &amp;x</source>
        <extracomment>The box of a test statistic x whose probability is wanted; x is its key.</extracomment>
        <translation>Statistik &amp;x</translation>
    </message>
    <message>
        <source>The probability P of the statistic x for this test, its degrees of freedom and tail</source>
        <translation>Die Wahrscheinlichkeit P der Statistik x für diesen Test, seine Freiheitsgrade und Seite</translation>
    </message>
    <message>
        <source>z (normal)</source>
        <extracomment>The normal distribution in the list of tests; z is its usual symbol.</extracomment>
        <translation>z (Normal)</translation>
    </message>
    <message>
        <source>&amp;Criterion</source>
        <translation>&amp;Test</translation>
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
        <translation>&amp;Kurve</translation>
    </message>
    <message>
        <source>&amp;Probability</source>
        <translation>&amp;Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>P &amp;of x</source>
        <extracomment>The button that gives the probability P of the statistic x; o is its key.</extracomment>
        <translation>P &amp;von x</translation>
    </message>
    <message>
        <source>C&amp;alc</source>
        <extracomment>The word on the picture of the density with its area filled; short (a few letters), with its key. The hint text names this button by it.</extracomment>
        <translation>W&amp;ert</translation>
    </message>
    <message>
        <source>Ta&amp;ble</source>
        <extracomment>The word on the picture of a table grid; short (a few letters), with its key.</extracomment>
        <translation>T&amp;abelle</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>P (area) or α (level): the area of the tail, or the level of the test in it</source>
        <extracomment>The choice beside the probability: what the number there is.</extracomment>
        <translation>P (Fläche) oder α (Signifikanzniveau): die Fläche der Seite oder das Signifikanzniveau des Tests auf ihr</translation>
    </message>
    <message>
        <source>Statistic x is empty: type the statistic whose probability you want, for example 2.3.</source>
        <translation>Statistik x ist leer: Geben Sie die Statistik ein, deren Wahrscheinlichkeit Sie suchen, zum Beispiel 2.3.</translation>
    </message>
    <message>
        <source>&amp;Power and sample size...</source>
        <extracomment>The window menu&apos;s item that opens the power and sample size window.</extracomment>
        <translation>&amp;Teststärke und Stichprobenumfang...</translation>
    </message>
    <message>
        <source>&amp;Noncentrality</source>
        <extracomment>The noncentrality (delta of the t, lambda of chi-square and F) of the test&apos;s noncentral form; empty or 0 is the central test. N is its key.</extracomment>
        <translation>&amp;Nichtzentralität</translation>
    </message>
    <message>
        <source>Po&amp;wer...</source>
        <extracomment>Opens the power and sample size window; w is its key.</extracomment>
        <translation>Teststä&amp;rke...</translation>
    </message>
    <message>
        <source>Level α is empty: type the level of the test, for example 0.05.</source>
        <translation>Signifikanzniveau α ist leer: Geben Sie das Niveau des Tests ein, zum Beispiel 0.05.</translation>
    </message>
    <message>
        <source>Probability P is empty: type the probability whose critical value you want, for example 0.95.</source>
        <translation>Wahrscheinlichkeit P ist leer: Geben Sie die Wahrscheinlichkeit ein, deren kritischen Wert Sie suchen, zum Beispiel 0.95.</translation>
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
        <translation>Chi-Quadrat</translation>
    </message>
    <message>
        <source>Fisher</source>
        <translation>F</translation>
    </message>
    <message>
        <source>1/2 Student</source>
        <translation>t</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>t</translation>
    </message>
    <message>
        <source>Left click widens the x range by 1, right click narrows it</source>
        <translation>Linksklick erweitert den x-Bereich um 1, Rechtsklick verkleinert ihn</translation>
    </message>
    <message>
        <source>Left click raises the top of the density axis by 0.2, right click lowers it</source>
        <translation>Linksklick hebt das obere Ende der Dichteachse um 0.2, Rechtsklick senkt es</translation>
    </message>
    <message>
        <source>%1 criterion</source>
        <extracomment>The plot&apos;s title; %1 is the test&apos;s short name, as &quot;Student&quot; or &quot;X2&quot;.</extracomment>
        <translation>%1-Test</translation>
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
        <translation>Keine Dichte: die Einstellungen sind ungültig</translation>
    </message>
    <message>
        <source> (left of the drawn range)</source>
        <translation> (links des gezeichneten Bereichs)</translation>
    </message>
    <message>
        <source> (right of the drawn range)</source>
        <translation> (rechts des gezeichneten Bereichs)</translation>
    </message>
    <message>
        <source>%1 density</source>
        <extracomment>What the plot shows, for screen readers; %1 is the test&apos;s name.</extracomment>
        <translation>Dichte der %1-Verteilung</translation>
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
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Save picture...</source>
        <translation>Bild &amp;speichern...</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>SVG picture</source>
        <translation>SVG-Bild</translation>
    </message>
    <message>
        <source>Can&apos;t write the picture</source>
        <translation>Das Bild kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Density plot</source>
        <translation>Dichtediagramm</translation>
    </message>
    <message>
        <source>1/2 Normal</source>
        <translation>z</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>No critical value: the search gave %1</source>
        <translation>Kein kritischer Wert: die Suche ergab %1</translation>
    </message>
    <message>
        <source>P = %1 between %2 and %3</source>
        <extracomment>The shaded central area; %1 is P, %2 and %3 the critical values.</extracomment>
        <translation>P = %1 zwischen %2 und %3</translation>
    </message>
    <message>
        <source>P = %1 below %2</source>
        <translation>P = %1 unterhalb von %2</translation>
    </message>
    <message>
        <source>P = %1 above %2</source>
        <translation>P = %1 oberhalb von %2</translation>
    </message>
    <message>
        <source>Cut at the top: the density is infinite at 0</source>
        <translation>Oben abgeschnitten: die Dichte ist bei 0 unendlich</translation>
    </message>
    <message>
        <source>α = %1 in both tails</source>
        <extracomment>The two tails a two-sided P leaves; %1 is 1 - P.</extracomment>
        <translation>α = %1 in beiden Enden</translation>
    </message>
    <message>
        <source>; x from %1 to %2, density from 0 to %3</source>
        <translation>; x von %1 bis %2, Dichte von 0 bis %3</translation>
    </message>
    <message>
        <source>; shaded (%1): %2</source>
        <extracomment>What the plot shades, for screen readers; %1 is the tail, %2 the area&apos;s label.</extracomment>
        <translation>; schattiert (%1): %2</translation>
    </message>
    <message>
        <source>, the area beyond %1</source>
        <extracomment>Where the p-value&apos;s area lies; %1 is the statistic, with a plus-minus sign if two-sided.</extracomment>
        <translation>, die Fläche jenseits von %1</translation>
    </message>
</context>
<context>
    <name>Power</name>
    <message>
        <source>H0, no effect: %1</source>
        <extracomment>The power picture&apos;s legend: the density without the effect; %1 is &quot;t(126)&quot; or the like.</extracomment>
        <translation>H0, kein Effekt: %1</translation>
    </message>
    <message>
        <source>H1, %1 = %2: %3, %4 = %5</source>
        <extracomment>The density with the effect; %1 the effect&apos;s symbol, %2 its size, %3 &quot;t(126)&quot;, %4 the noncentrality&apos;s symbol and %5 its value.</extracomment>
        <translation>H1, %1 = %2: %3, %4 = %5</translation>
    </message>
    <message>
        <source>α = %1: rejects with no effect</source>
        <extracomment>The area alpha; %1 is the level.</extracomment>
        <translation>α = %1: verwirft ohne Effekt</translation>
    </message>
    <message>
        <source>β = %1: misses the effect; power %2</source>
        <extracomment>The area beta; %1 is 1 - power, %2 the power.</extracomment>
        <translation>β = %1: übersieht den Effekt; Teststärke %2</translation>
    </message>
    <message>
        <source>Power: %1</source>
        <extracomment>The power picture&apos;s title; %1 is the design&apos;s test, as &quot;two-sample t test&quot;.</extracomment>
        <translation>Teststärke: %1</translation>
    </message>
    <message>
        <source>beyond ±%1</source>
        <translation>jenseits von ±%1</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation>zwischen %1 und %2</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>über %1</translation>
    </message>
    <message>
        <source>below %1</source>
        <translation>unter %1</translation>
    </message>
    <message>
        <source>%1, %2: %3 and %4; x from %5 to %6, density from 0 to %7; shaded: %8, %9</source>
        <extracomment>The power picture for screen readers; %1 the title, %2 the tail and n, %3 and %4 the densities, %5 to %7 the range, %8 alpha and its side, %9 beta and its side.</extracomment>
        <translation>%1, %2: %3 und %4; x von %5 bis %6, Dichte von 0 bis %7; schattiert: %8, %9</translation>
    </message>
    <message>
        <source>α = %1 under H0 %2</source>
        <translation>α = %1 unter H0 %2</translation>
    </message>
    <message>
        <source>β = %1 under H1 %2 (power %3)</source>
        <translation>β = %1 unter H1 %2 (Teststärke %3)</translation>
    </message>
    <message>
        <source>the effect %1</source>
        <translation>die Effektgröße %1</translation>
    </message>
    <message>
        <source>Power against %2: %1</source>
        <extracomment>The power curve&apos;s title; %1 the design&apos;s test, %2 what the curve runs against.</extracomment>
        <translation>Teststärke gegen %2: %1</translation>
    </message>
    <message>
        <source>%1: power %2</source>
        <extracomment>The answer&apos;s point on the power curve; %1 is &quot;n = 64&quot; or &quot;d = 0.5&quot;, %2 the power.</extracomment>
        <translation>%1: Teststärke %2</translation>
    </message>
    <message>
        <source>No power curve: the question has no answer</source>
        <translation>Keine Teststärkekurve: die Frage hat keine Antwort</translation>
    </message>
    <message>
        <source>%1, %2: power %3 at %4 to %5 at %6; marked: %7</source>
        <extracomment>The power curve for screen readers; %1 the title, %2 what is held, %3 to %6 the ends, %7 the answer&apos;s point.</extracomment>
        <translation>%1, %2: Teststärke %3 bei %4 bis %5 bei %6; markiert: %7</translation>
    </message>
    <message>
        <source>pairs</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>per group</source>
        <translation>je Gruppe</translation>
    </message>
    <message>
        <source>in all</source>
        <translation>insgesamt</translation>
    </message>
</context>
<context>
    <name>PowerDialog</name>
    <message>
        <source>d = (mean1 - mean2) / SD, SD = sqrt(((n1 - 1) SD1^2 + (n2 - 1) SD2^2) / (n1 + n2 - 2)), the pooled standard deviation</source>
        <translation>d = (Mittelwert1 - Mittelwert2) / SD, SD = sqrt(((n1 - 1) SD1^2 + (n2 - 1) SD2^2) / (n1 + n2 - 2)), die gepoolte Standardabweichung</translation>
    </message>
    <message>
        <source>one-sample t test</source>
        <translation>t-Test für eine Stichprobe</translation>
    </message>
    <message>
        <source>d = (mean - mu0) / SD, mu0 the mean under the null hypothesis</source>
        <translation>d = (Mittelwert - mu0) / SD, mu0 der Mittelwert unter der Nullhypothese</translation>
    </message>
    <message>
        <source>paired t test</source>
        <translation>t-Test für verbundene Stichproben</translation>
    </message>
    <message>
        <source>d = mean of the differences / SD of the differences</source>
        <translation>d = Mittelwert der Differenzen / SD der Differenzen</translation>
    </message>
    <message>
        <source>two-sample t test</source>
        <translation>t-Test für zwei unabhängige Stichproben</translation>
    </message>
    <message>
        <source>chi-square goodness-of-fit test</source>
        <translation>Chi-Quadrat-Anpassungstest</translation>
    </message>
    <message>
        <source>w = sqrt(sum of (p1 - p0)^2 / p0 over the cells), p0 the null proportions</source>
        <translation>w = sqrt(Summe von (p1 - p0)^2 / p0 über die Zellen), p0 die Anteile unter der Nullhypothese</translation>
    </message>
    <message>
        <source>chi-square test of a contingency table</source>
        <translation>Chi-Quadrat-Test einer Kontingenztafel</translation>
    </message>
    <message>
        <source>w = sqrt(sum of (p1 - p0)^2 / p0 over the cells), p0 the products of the margins; degrees of freedom (rows - 1) (columns - 1)</source>
        <translation>w = sqrt(Summe von (p1 - p0)^2 / p0 über die Zellen), p0 die Produkte der Randanteile; Freiheitsgrade (Zeilen - 1) (Spalten - 1)</translation>
    </message>
    <message>
        <source>one-way ANOVA F test</source>
        <translation>F-Test der einfaktoriellen Varianzanalyse</translation>
    </message>
    <message>
        <source>f = SD of the group means / SD within the groups, SD of the means = sqrt(sum of (mean_i - mean)^2 / k)</source>
        <translation>f = SD der Gruppenmittelwerte / SD innerhalb der Gruppen, SD der Mittelwerte = sqrt(Summe von (Mittelwert_i - Mittelwert)^2 / k)</translation>
    </message>
    <message>
        <source>multiple regression F test</source>
        <translation>F-Test der multiplen Regression</translation>
    </message>
    <message>
        <source>f² = R² / (1 - R²)</source>
        <translation>f² = R² / (1 - R²)</translation>
    </message>
    <message>
        <source>z test of one proportion</source>
        <translation>z-Test für einen Anteil</translation>
    </message>
    <message>
        <source>h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p0)), p0 the proportion under the null hypothesis</source>
        <translation>h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p0)), p0 der Anteil unter der Nullhypothese</translation>
    </message>
    <message>
        <source>z test of two proportions</source>
        <translation>z-Test für zwei Anteile</translation>
    </message>
    <message>
        <source>h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p2))</source>
        <translation>h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p2))</translation>
    </message>
    <message>
        <source>n = %1 per group (%2 in all)</source>
        <translation>n = %1 je Gruppe (%2 insgesamt)</translation>
    </message>
    <message>
        <source>n1 = %1 and n2 = %2 (%3 in all)</source>
        <translation>n1 = %1 und n2 = %2 (%3 insgesamt)</translation>
    </message>
    <message>
        <source>n = %1 per group (%2 in all, %3 groups)</source>
        <translation>n = %1 je Gruppe (%2 insgesamt, %3 Gruppen)</translation>
    </message>
    <message>
        <source>n = %1 pairs</source>
        <translation>n = %1 Paare</translation>
    </message>
    <message>
        <source>N = %1 in all</source>
        <translation>N = %1 insgesamt</translation>
    </message>
    <message>
        <source>upper tail</source>
        <translation>rechtsseitig</translation>
    </message>
    <message>
        <source>two-sided</source>
        <translation>zweiseitig</translation>
    </message>
    <message>
        <source>lower tail</source>
        <translation>linksseitig</translation>
    </message>
    <message>
        <source>%1, critical value %2, noncentrality %3 = %4</source>
        <translation>%1, kritischer Wert %2, Nichtzentralität %3 = %4</translation>
    </message>
    <message>
        <source>Power = %1 with %2 and %3</source>
        <translation>Teststärke = %1 bei %2 und %3</translation>
    </message>
    <message>
        <source>%1: the smallest that reaches power %2 with %3; its power is %4</source>
        <translation>%1: der kleinste Umfang, der die Teststärke %2 bei %3 erreicht; seine Teststärke ist %4</translation>
    </message>
    <message>
        <source>The smallest effect that reaches power %1 with %2: %3</source>
        <translation>Der kleinste Effekt, der die Teststärke %1 bei %2 erreicht: %3</translation>
    </message>
    <message>
        <source>α = %1: the level at which %2 and %3 reach power %4</source>
        <translation>α = %1: das Niveau, bei dem %2 und %3 die Teststärke %4 erreichen</translation>
    </message>
    <message>
        <source>The test: %1</source>
        <translation>Der Test: %1</translation>
    </message>
    <message>
        <source>Effect size %1: small %2, medium %3, large %4; %5</source>
        <translation>Effektstärke %1: klein %2, mittel %3, groß %4; %5</translation>
    </message>
    <message>
        <source>pooled SD = %1, d = %2</source>
        <extracomment>The converter&apos;s answer: %1 the pooled standard deviation, %2 the effect size d.</extracomment>
        <translation>gepoolte SD = %1, d = %2</translation>
    </message>
    <message>
        <source>&amp;Design</source>
        <translation>&amp;Versuchsplan</translation>
    </message>
    <message>
        <source>&amp;Tail</source>
        <extracomment>The tail in which the test rejects; T is its key.</extracomment>
        <translation>&amp;Seite</translation>
    </message>
    <message>
        <source>Le&amp;vel α</source>
        <extracomment>The level of the test, alpha; v is its key.</extracomment>
        <translation>&amp;Niveau α</translation>
    </message>
    <message>
        <source>Po&amp;wer 1 − β</source>
        <extracomment>The power, the chance that the test rejects when the effect is there.</extracomment>
        <translation>&amp;Teststärke 1 − β</translation>
    </message>
    <message>
        <source>&amp;Effect size</source>
        <translation>&amp;Effektstärke</translation>
    </message>
    <message>
        <source>Sample si&amp;ze n</source>
        <extracomment>The sample size; the result says whether it is per group, pairs or in all.</extracomment>
        <translation>Stichproben&amp;umfang n</translation>
    </message>
    <message>
        <source>&amp;Groups k</source>
        <translation>&amp;Gruppen k</translation>
    </message>
    <message>
        <source>Degrees o&amp;f freedom</source>
        <extracomment>The degrees of freedom of a chi-square test.</extracomment>
        <translation>&amp;Freiheitsgrade</translation>
    </message>
    <message>
        <source>P&amp;redictors u</source>
        <translation>Prädi&amp;ktoren u</translation>
    </message>
    <message>
        <source>Rati&amp;o n2 / n1</source>
        <extracomment>The size of the second group over the first.</extracomment>
        <translation>Ver&amp;hältnis n2 / n1</translation>
    </message>
    <message>
        <source>d from means and standard deviations</source>
        <translation>d aus Mittelwerten und Standardabweichungen</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Gruppe 1</translation>
    </message>
    <message>
        <source>Group 2</source>
        <translation>Gruppe 2</translation>
    </message>
    <message>
        <source>&amp;Mean</source>
        <translation>&amp;Mittelwert</translation>
    </message>
    <message>
        <source>&amp;SD</source>
        <extracomment>The standard deviation of a group.</extracomment>
        <translation>S&amp;D</translation>
    </message>
    <message>
        <source>S&amp;ize</source>
        <extracomment>The groups&apos; sizes; left empty, the groups are taken as equal.</extracomment>
        <translation>&amp;Anzahl</translation>
    </message>
    <message>
        <source>&amp;Use as d</source>
        <extracomment>Computes d from the means and SDs and puts it into the effect size box.</extracomment>
        <translation>Als d ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>d = (mean 1 − mean 2) / pooled SD, into the effect size</source>
        <translation>d = (Mittelwert 1 − Mittelwert 2) / gepoolte SD, in die Effektstärke</translation>
    </message>
    <message>
        <source>&amp;Compute</source>
        <translation>Be&amp;rechnen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Power and sample size</source>
        <translation>Teststärke und Stichprobenumfang</translation>
    </message>
    <message>
        <source>Power curve</source>
        <translation>Teststärkekurve</translation>
    </message>
    <message>
        <source>Save the curve as CS&amp;V...</source>
        <translation>Kurve als CS&amp;V speichern...</translation>
    </message>
    <message>
        <source>Can&apos;t write the curve</source>
        <translation>Die Kurve kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Densities, α and β</source>
        <translation>Dichten, α und β</translation>
    </message>
    <message>
        <source>Power against n</source>
        <translation>Teststärke nach n</translation>
    </message>
    <message>
        <source>Power against the effect</source>
        <translation>Teststärke nach Effekt</translation>
    </message>
    <message>
        <source>The picture: both densities with α and β, or the power curve</source>
        <extracomment>The choice of the picture under the answer.</extracomment>
        <translation>Das Bild: beide Dichten mit α und β, oder die Teststärkekurve</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <extracomment>A refusal: %1 the part, %2 what it takes, %3 the text as typed.</extracomment>
        <translation>%1 muss %2 sein, nicht „%3“</translation>
    </message>
    <message>
        <source>%1 is required: %2</source>
        <translation>%1 ist nötig: %2</translation>
    </message>
    <message>
        <source>the number of groups k, a whole number from 2</source>
        <translation>die Zahl der Gruppen k, eine ganze Zahl ab 2</translation>
    </message>
    <message>
        <source>the test&apos;s degrees of freedom, a whole number from 1</source>
        <translation>die Freiheitsgrade des Tests, eine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>the number of predictors u, a whole number from 1</source>
        <translation>die Zahl der Prädiktoren u, eine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>n2 / n1, a number from 0.001 to 1000</source>
        <translation>n2 / n1, eine Zahl von 0.001 bis 1000</translation>
    </message>
    <message>
        <source>%1 is not for the %2 design</source>
        <translation>%1 gehört nicht zum Versuchsplan %2</translation>
    </message>
    <message>
        <source>%1 is required for the %2 design: %3</source>
        <translation>%1 ist für den Versuchsplan %2 nötig: %3</translation>
    </message>
    <message>
        <source>%1 must be %2 (up to 100000), not &apos;%3&apos;</source>
        <translation>%1 muss %2 sein (bis 100000), nicht „%3“</translation>
    </message>
    <message>
        <source>%1 %2 is not for the %3 design: its test rejects in the upper tail only</source>
        <translation>%1 %2 gehört nicht zum Versuchsplan %3: sein Test verwirft nur rechtsseitig</translation>
    </message>
    <message>
        <source>%1 must be %2, the effect size %3, not &apos;%4&apos;</source>
        <translation>%1 muss %2 sein, die Effektstärke %3, nicht „%4“</translation>
    </message>
    <message>
        <source>a number (its sign is the side of the effect)</source>
        <translation>eine Zahl (ihr Vorzeichen ist die Seite des Effekts)</translation>
    </message>
    <message>
        <source>a number from 0 up</source>
        <translation>eine Zahl ab 0</translation>
    </message>
    <message>
        <source>the level of the test, from 0 to 1</source>
        <translation>das Niveau des Tests, von 0 bis 1</translation>
    </message>
    <message>
        <source>%1 must be a level between 0 and 1, not &apos;%2&apos;</source>
        <translation>%1 muss ein Niveau zwischen 0 und 1 sein, nicht „%2“</translation>
    </message>
    <message>
        <source>the power, between 0 and 1</source>
        <translation>die Teststärke, zwischen 0 und 1</translation>
    </message>
    <message>
        <source>%1 must be a power between 0 and 1, not &apos;%2&apos;</source>
        <translation>%1 muss eine Teststärke zwischen 0 und 1 sein, nicht „%2“</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 (%3) to 1000000000, not &apos;%4&apos;</source>
        <extracomment>%2 the smallest n, %3 what n counts (per group, pairs, in all, subjects).</extracomment>
        <translation>%1 muss eine ganze Zahl von %2 (%3) bis 1000000000 sein, nicht „%4“</translation>
    </message>
    <message>
        <source>subjects</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>%1 is required, unless %2 and %3 are both given to find the smallest detectable effect</source>
        <translation>%1 ist nötig, außer %2 und %3 sind beide gegeben, um den kleinsten nachweisbaren Effekt zu finden</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4 are all given: leave out the one to find</source>
        <translation>%1, %2, %3 und %4 sind alle gegeben: lassen Sie den gesuchten Wert leer</translation>
    </message>
    <message>
        <source>give %1 to find the power, or %2 to find the sample size</source>
        <translation>geben Sie %1 an, um die Teststärke zu finden, oder %2, um den Stichprobenumfang zu finden</translation>
    </message>
    <message>
        <source>above 0</source>
        <translation>größer als 0</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>a whole number from 1 (both empty: equal groups)</source>
        <translation>eine ganze Zahl ab 1 (beide leer: gleich große Gruppen)</translation>
    </message>
    <message>
        <source>such that n1 + n2 is at least 3</source>
        <translation>so, dass n1 + n2 mindestens 3 ist</translation>
    </message>
    <message>
        <source>d is beyond the range of numbers</source>
        <translation>d liegt außerhalb des Zahlenbereichs</translation>
    </message>
    <message>
        <source>an effect of 0 has power alpha = %1 at every n: no n reaches power %2</source>
        <translation>ein Effekt von 0 hat bei jedem n die Teststärke α = %1: kein n erreicht die Teststärke %2</translation>
    </message>
    <message>
        <source>the effect %1 = %2 lies on the side the upper tail does not reject: its power stays below alpha at every n</source>
        <translation>der Effekt %1 = %2 liegt auf der Seite, auf der der rechtsseitige Test nicht verwirft: seine Teststärke bleibt bei jedem n unter α</translation>
    </message>
    <message>
        <source>the effect %1 = %2 lies on the side the lower tail does not reject: its power stays below alpha at every n</source>
        <translation>der Effekt %1 = %2 liegt auf der Seite, auf der der linksseitige Test nicht verwirft: seine Teststärke bleibt bei jedem n unter α</translation>
    </message>
    <message>
        <source>no n up to %1 reaches power %2 with %3 = %4: the effect is too small</source>
        <translation>kein n bis %1 erreicht die Teststärke %2 bei %3 = %4: der Effekt ist zu klein</translation>
    </message>
    <message>
        <source>power %1 is not above alpha = %2, which an effect of 0 already has</source>
        <translation>die Teststärke %1 liegt nicht über α = %2, die schon ein Effekt von 0 hat</translation>
    </message>
    <message>
        <source>no effect reaches power %1 at this n</source>
        <translation>kein Effekt erreicht die Teststärke %1 bei diesem n</translation>
    </message>
    <message>
        <source>no alpha below 1 reaches power %1 at this n and effect</source>
        <translation>kein α unter 1 erreicht die Teststärke %1 bei diesem n und Effekt</translation>
    </message>
    <message>
        <source>unforeseen question</source>
        <translation>unvorhergesehene Frage</translation>
    </message>
</context>
<context>
    <name>Request</name>
    <message>
        <source>or</source>
        <extracomment>Joins the last two names of a list: &quot;student, chi-square, fisher or normal&quot;.</extracomment>
        <translation>oder</translation>
    </message>
    <message>
        <source>a number from %1 to %2, or inf</source>
        <translation>eine Zahl von %1 bis %2 oder inf</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>eine Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <translation>%1 muss %2 sein, nicht &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 %2 is not one of the %3 test&apos;s: %4</source>
        <extracomment>%1 is the part&apos;s name (tail), %2 the tail as typed, %3 the test&apos;s name and %4 its tails: &quot;tail two-sided is not one of the fisher test&apos;s: lower or upper&quot;.</extracomment>
        <translation>%1 %2 gibt es beim %3-Test nicht; er hat: %4</translation>
    </message>
    <message>
        <source>%1 must be two-sided (or both), lower or upper, not &apos;%2&apos;</source>
        <extracomment>The tails&apos; names stay as they are typed.</extracomment>
        <translation>%1 muss two-sided (oder both), lower oder upper sein, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 must be default, search or exact, not &apos;%2&apos;</source>
        <extracomment>The methods&apos; names stay as they are typed.</extracomment>
        <translation>%1 muss default, search oder exact sein, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 is not for the %2 test, which has no noncentral form</source>
        <translation>%1 gilt nicht für den %2-Test, der keine nichtzentrale Form hat</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1 muss eine Zahl von %2 bis %3 sein, nicht &apos;%4&apos;</translation>
    </message>
    <message>
        <source>%1 needs finite degrees of freedom: the noncentral %2 has no limit at inf</source>
        <translation>%1 braucht endliche Freiheitsgrade: die nichtzentrale %2-Verteilung hat keinen Grenzfall bei inf</translation>
    </message>
    <message>
        <source>%1 is required: %2</source>
        <translation>%1 fehlt: %2</translation>
    </message>
    <message>
        <source>%1 is empty: %2</source>
        <translation>%1 ist leer: %2</translation>
    </message>
    <message>
        <source>%1 must be a decimal number with a full stop (0.95 or 1e-5), not &apos;%2&apos;</source>
        <translation>%1 muss eine Dezimalzahl mit Punkt sein (0.95 oder 1e-5), nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 must be a decimal number with a full stop (2.3, 1e-5 or inf), not &apos;%2&apos;</source>
        <translation>%1 muss eine Dezimalzahl mit Punkt sein (2.3, 1e-5 oder inf), nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 is out of range: &apos;%2&apos; lies beyond the largest number (about 1.8e308)</source>
        <translation>%1 liegt außerhalb des Bereichs: &apos;%2&apos; ist größer als die größte Zahl (etwa 1.8e308)</translation>
    </message>
    <message>
        <source>%1 must be a level from 0 to 1, not &apos;%2&apos;</source>
        <translation>%1 muss ein Signifikanzniveau von 0 bis 1 sein, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 must be a probability from 0 to 1, not &apos;%2&apos;</source>
        <translation>%1 muss eine Wahrscheinlichkeit von 0 bis 1 sein, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>a probability from 0 to 1 (or %1, the level of a test)</source>
        <extracomment>What a missing p is for; %1 is the name of the other part (alpha).</extracomment>
        <translation>eine Wahrscheinlichkeit von 0 bis 1 (oder %1, das Signifikanzniveau eines Tests)</translation>
    </message>
    <message>
        <source>%1 and %2 are two ways to say one area: give one of them</source>
        <translation>%1 und %2 sind zwei Arten, dieselbe Fläche anzugeben: geben Sie eines von beiden an</translation>
    </message>
    <message>
        <source>the level of the test, from 0 to 1</source>
        <translation>das Signifikanzniveau des Tests, von 0 bis 1</translation>
    </message>
    <message>
        <source>%1 is not for the %2 test, which takes %3 alone</source>
        <translation>%1 gilt nicht für den %2-Test, der nur %3 hat</translation>
    </message>
    <message>
        <source>%1 is not for the %2 test, which takes no degrees of freedom</source>
        <translation>%1 gilt nicht für den %2-Test, der keine Freiheitsgrade hat</translation>
    </message>
    <message>
        <source>%1 of the %2 test must be %3</source>
        <translation>%1 des %2-Tests muss %3 sein</translation>
    </message>
    <message>
        <source>%1 must be %2</source>
        <translation>%1 muss %2 sein</translation>
    </message>
    <message>
        <source>the statistic whose probability is wanted</source>
        <translation>die Statistik, deren Wahrscheinlichkeit gesucht ist</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>X2</source>
        <translation>Chi-Quadrat</translation>
    </message>
    <message>
        <source>Fisher</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>t</translation>
    </message>
    <message>
        <source>Unforeseen error</source>
        <translation>Unvorhergesehener Fehler</translation>
    </message>
    <message>
        <source>The function is %1 criterion</source>
        <extracomment>The first line of the result; %1 is the test&apos;s name, as &quot;Student&quot;.</extracomment>
        <translation>Die Funktion ist der %1-Test</translation>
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
        <translation>Der exakte kritische Wert = %1</translation>
    </message>
    <message>
        <source>The criterion value = %1</source>
        <translation>Der kritische Wert = %1</translation>
    </message>
    <message>
        <source>two-sided</source>
        <translation>zweiseitig</translation>
    </message>
    <message>
        <source>lower tail</source>
        <translation>linksseitig</translation>
    </message>
    <message>
        <source>upper tail</source>
        <translation>rechtsseitig</translation>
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
        <translation>R: %1; Tabellenkalkulation: %2; Python: %3</translation>
    </message>
    <message>
        <source>P = %1 between %2 and %3 (two-sided α = %4)</source>
        <extracomment>What a two-sided critical value means: %1 is P, %2 and %3 the values, %4 alpha.</extracomment>
        <translation>P = %1 zwischen %2 und %3 (zweiseitig, α = %4)</translation>
    </message>
    <message>
        <source>P = %1 below %2 (upper-tail α = %3)</source>
        <extracomment>P below the value %2; %3 is alpha, the area above it.</extracomment>
        <translation>P = %1 unter %2 (rechtsseitig, α = %3)</translation>
    </message>
    <message>
        <source>P = %1 below %2 (lower-tail α = %3)</source>
        <extracomment>P below the value %2, itself the level %3 of a lower-tail test.</extracomment>
        <translation>P = %1 unter %2 (linksseitig, α = %3)</translation>
    </message>
    <message>
        <source>P = %1 above %2 (upper-tail α = %3)</source>
        <extracomment>P above the value %2, itself the level %3 of an upper-tail test.</extracomment>
        <translation>P = %1 über %2 (rechtsseitig, α = %3)</translation>
    </message>
    <message>
        <source>P = %1 above %2 (lower-tail α = %3)</source>
        <extracomment>P above the value %2; %3 is alpha, the area below it.</extracomment>
        <translation>P = %1 über %2 (linksseitig, α = %3)</translation>
    </message>
    <message>
        <source>P = %1 between %2 and %3; %4</source>
        <extracomment>The P of a statistic between -x and x (%2 and %3), then its p-value (%4).</extracomment>
        <translation>P = %1 zwischen %2 und %3; %4</translation>
    </message>
    <message>
        <source>P = %1 below %2; %3</source>
        <extracomment>The P of a statistic below x (%2), then its p-value (%3).</extracomment>
        <translation>P = %1 unter %2; %3</translation>
    </message>
    <message>
        <source>P = %1 above %2; %3</source>
        <extracomment>The P of a statistic above x (%2), then its p-value (%3).</extracomment>
        <translation>P = %1 über %2; %3</translation>
    </message>
    <message>
        <source>For a test at level %1, type P = %2 or use α</source>
        <extracomment>Under a value whose P looks like a level typed as P: %1 is that level, %2 the P of the same test (1 - %1).</extracomment>
        <translation>Für einen Test zum Signifikanzniveau %1 geben Sie P = %2 ein oder wählen Sie α</translation>
    </message>
</context>
<context>
    <name>TableGenerator</name>
    <message>
        <source>The table is too large: %1 cells, at most %2 can be computed. Please shorten the lists.</source>
        <translation>Die Tabelle ist zu groß: %1 Zellen, höchstens %2 können berechnet werden. Bitte die Listen kürzen.</translation>
    </message>
    <message>
        <source>There is not enough memory for a table of this size. Please shorten the lists.</source>
        <translation>Für eine Tabelle dieser Größe reicht der Speicher nicht. Bitte die Listen kürzen.</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>die Standardausgabe</translation>
    </message>
    <message>
        <source>Can&apos;t write the table to %1: %2</source>
        <extracomment>%1 is the file&apos;s name in quotes, %2 what the system said.</extracomment>
        <translation>Die Tabelle kann nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Parameter is empty</source>
        <translation>Die Angabe ist leer</translation>
    </message>
    <message>
        <source>Can&apos;t start the table computation: %1</source>
        <extracomment>%1 is what the system said.</extracomment>
        <translation>Die Tabellenberechnung kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>HTML Files</source>
        <translation>HTML-Dateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Table generator</source>
        <translation>Tabellengenerator</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>HTML5 Pages, printable</source>
        <translation>HTML5-Seiten, druckbar</translation>
    </message>
    <message>
        <source>LaTeX Documents</source>
        <translation>LaTeX-Dokumente</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <source>Markdown Files</source>
        <translation>Markdown-Dateien</translation>
    </message>
    <message>
        <source>Classic page</source>
        <translation>Klassische Seite</translation>
    </message>
    <message>
        <source>Textbook (published lists, exact values)</source>
        <translation>Lehrbuch (übliche Listen, exakte Werte)</translation>
    </message>
    <message>
        <source>The table is written to
%1
but no program could be started to show it.</source>
        <extracomment>%1 is the page&apos;s full path, on a line of its own.</extracomment>
        <translation>Die Tabelle wurde geschrieben nach
%1
aber kein Programm ließ sich starten, um sie zu zeigen.</translation>
    </message>
    <message>
        <source>the item is empty</source>
        <translation>der Eintrag ist leer</translation>
    </message>
    <message>
        <source>%1 is not allowed in this table</source>
        <extracomment>%1 is the item as typed (&quot;inf&quot;).</extracomment>
        <translation>%1 ist in dieser Tabelle nicht erlaubt</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <extracomment>%1 is the item as typed.</extracomment>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 is not between %2 and %3</source>
        <extracomment>%1 is the item as typed, %2 and %3 the ends of the range.</extracomment>
        <translation>%1 liegt nicht zwischen %2 und %3</translation>
    </message>
    <message>
        <source>&amp;Degrees of freedom (splited by semicolons)</source>
        <translation>&amp;Freiheitsgrade (durch Semikolons getrennt)</translation>
    </message>
    <message>
        <source>&amp;Output file</source>
        <translation>&amp;Ausgabedatei</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>Auf&amp;bau</translation>
    </message>
    <message>
        <source>&amp;Numerator degrees of freedom (textbook Fisher)</source>
        <translation>Freiheitsgrade des &amp;Zählers (F-Test, Lehrbuch)</translation>
    </message>
    <message>
        <source>&amp;Probabilities P (splited by semicolons)</source>
        <translation>&amp;Wahrscheinlichkeiten P (durch Semikolons getrennt)</translation>
    </message>
    <message>
        <source>&amp;Upper-tail areas (splited by semicolons)</source>
        <translation>&amp;Rechtsseitige Flächen α (durch Semikolons getrennt)</translation>
    </message>
    <message>
        <source>Φ(z), the area below z</source>
        <translation>Φ(z), die Fläche links von z</translation>
    </message>
    <message>
        <source>critical values for upper-tail areas</source>
        <translation>kritische Werte für rechtsseitige Flächen α</translation>
    </message>
    <message>
        <source>critical values, P between −x and x</source>
        <translation>kritische Werte, P zwischen −x und x (zweiseitig)</translation>
    </message>
    <message>
        <source>critical values, P below x (lower tail)</source>
        <translation>kritische Werte, P links von x (linksseitig)</translation>
    </message>
    <message>
        <source>critical values, P above x (upper tail)</source>
        <translation>kritische Werte, P rechts von x (rechtsseitig)</translation>
    </message>
    <message>
        <source>Table of %1:
%2</source>
        <extracomment>What OK writes: %1 is the test as the main window&apos;s list names it, %2 the values and the area they are for, on a line of its own.</extracomment>
        <translation>Tabelle: %1
%2</translation>
    </message>
    <message>
        <source>Error in %1 value: %2, %3</source>
        <extracomment>%1 is the position of the first wrong item in the list, counted from 1, %2 the list&apos;s name (areas, probabilities...), %3 what is wrong with the item.</extracomment>
        <translation>Fehler im %1. Wert: %2, %3</translation>
    </message>
    <message>
        <source>degrees of freedom</source>
        <translation>Freiheitsgrade</translation>
    </message>
    <message>
        <source>areas</source>
        <translation>Flächen</translation>
    </message>
    <message>
        <source>probabilities</source>
        <translation>Wahrscheinlichkeiten</translation>
    </message>
    <message>
        <source>numerator degrees of freedom</source>
        <translation>Zählerfreiheitsgrade</translation>
    </message>
</context>
</TS>
