<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Can&apos;t create Link Window!</source>
        <translation>Impossible de créer la fenêtre du lien !</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Zavrilon v.1.0</source>
        <translation>Zavrilon version 1.0</translation>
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
        <translation>Veuillez saisir un nombre entier.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entier entre %1 et %2.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.
(The decimal separator is the full stop, as in 0.95.)</source>
        <extracomment>The decimal separator is always the full stop, in every language.</extracomment>
        <translation>Veuillez saisir un nombre entre %1 et %2.
(Le séparateur décimal est le point, comme dans 0.95.)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Please enter a number.
(The decimal separator is the full stop, as in 0.95.)</source>
        <translation>Veuillez saisir un nombre.
(Le séparateur décimal est le point, comme dans 0.95.)</translation>
    </message>
    <message>
        <source>Invalid value.</source>
        <translation>Valeur non valide.</translation>
    </message>
    <message>
        <source>Picture size in pixels:</source>
        <translation>Taille de l’image en pixels :</translation>
    </message>
</context>
<context>
    <name>MainDialog</name>
    <message>
        <source>&amp;Numerical search</source>
        <extracomment>The window menu&apos;s switch from the exact values to the program&apos;s own numerical search, which integrates the density step by step.</extracomment>
        <translation>Recherche &amp;numérique</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;À propos...</translation>
    </message>
    <message>
        <source>Enter value in Probability editbox and click Calc button</source>
        <extracomment>&quot;Calc&quot; is the word on the button with the density picture: name it by its translation (&quot;C&amp;alc&quot;). Translations may show that 0.95 and 0,95 are both read.</extracomment>
        <translation>Saisissez la probabilité (par exemple 0.95 ou 0,95) et cliquez sur le bouton « Valeur »</translation>
    </message>
    <message>
        <source>Can&apos;t create Plot browsing window!</source>
        <translation>Impossible de créer la fenêtre du graphique !</translation>
    </message>
    <message>
        <source>t (Student)</source>
        <translation>t (Student)</translation>
    </message>
    <message>
        <source>X-square</source>
        <extracomment>The chi-square test in the list of tests.</extracomment>
        <translation>Khi-deux</translation>
    </message>
    <message>
        <source>Fisher</source>
        <translation>F (Fisher)</translation>
    </message>
    <message>
        <source>Degrees of freedom</source>
        <translation>Degrés de liberté</translation>
    </message>
    <message>
        <source>Draw the density</source>
        <translation>Tracer la densité</translation>
    </message>
    <message>
        <source>Calculate the critical value</source>
        <translation>Calculer la valeur critique</translation>
    </message>
    <message>
        <source>Make a table</source>
        <translation>Créer une table</translation>
    </message>
    <message>
        <source>Copy &amp;value</source>
        <translation>Copier la &amp;valeur</translation>
    </message>
    <message>
        <source>both</source>
        <extracomment>The tail choice: P between -x and x.</extracomment>
        <translation>bilatéral</translation>
    </message>
    <message>
        <source>lower</source>
        <extracomment>The tail choice: P below x.</extracomment>
        <translation>unilatéral à gauche</translation>
    </message>
    <message>
        <source>upper</source>
        <extracomment>The tail choice: P above x, the level of a test.</extracomment>
        <translation>unilatéral à droite</translation>
    </message>
    <message>
        <source>&amp;Tail</source>
        <extracomment>Which area P is: both tails, the lower or the upper; T is its key.</extracomment>
        <translation>&amp;Côté</translation>
    </message>
    <message>
        <source>Statistic &amp;x</source>
        <extracomment>The box of a test statistic x whose probability is wanted; x is its key.</extracomment>
        <translation>Statistique &amp;x</translation>
    </message>
    <message>
        <source>The probability P of the statistic x for this test, its degrees of freedom and tail</source>
        <translation>La probabilité P de la statistique x pour ce test, ses degrés de liberté et son côté</translation>
    </message>
    <message>
        <source>z (normal)</source>
        <extracomment>The normal distribution in the list of tests; z is its usual symbol.</extracomment>
        <translation>z (normale)</translation>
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
        <translation>C&amp;ourbe</translation>
    </message>
    <message>
        <source>&amp;Probability</source>
        <translation>&amp;Probabilité</translation>
    </message>
    <message>
        <source>P &amp;of x</source>
        <extracomment>The button that gives the probability P of the statistic x; o is its key.</extracomment>
        <translation>P &amp;de x</translation>
    </message>
    <message>
        <source>C&amp;alc</source>
        <extracomment>The word on the picture of the density with its area filled; short (a few letters), with its key. The hint text names this button by it.</extracomment>
        <translation>&amp;Valeur</translation>
    </message>
    <message>
        <source>Ta&amp;ble</source>
        <extracomment>The word on the picture of a table grid; short (a few letters), with its key.</extracomment>
        <translation>T&amp;able</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>P (area) or α (level): the area of the tail, or the level of the test in it</source>
        <extracomment>The choice beside the probability: what the number there is.</extracomment>
        <translation>P (aire) ou α (seuil) : l&apos;aire du côté, ou le seuil du test de ce côté</translation>
    </message>
    <message>
        <source>Statistic x is empty: type the statistic whose probability you want, for example 2.3.</source>
        <translation>La statistique x est vide : saisissez la statistique dont vous cherchez la probabilité, par exemple 2.3.</translation>
    </message>
    <message>
        <source>&amp;Power and sample size...</source>
        <extracomment>The window menu&apos;s item that opens the power and sample size window.</extracomment>
        <translation>&amp;Puissance et taille d&apos;échantillon...</translation>
    </message>
    <message>
        <source>&amp;Noncentrality</source>
        <extracomment>The noncentrality (delta of the t, lambda of chi-square and F) of the test&apos;s noncentral form; empty or 0 is the central test. N is its key.</extracomment>
        <translation>&amp;Non-centralité</translation>
    </message>
    <message>
        <source>Po&amp;wer...</source>
        <extracomment>Opens the power and sample size window; w is its key.</extracomment>
        <translation>P&amp;uissance...</translation>
    </message>
    <message>
        <source>Level α is empty: type the level of the test, for example 0.05.</source>
        <translation>Le seuil α est vide : saisissez le seuil du test, par exemple 0.05.</translation>
    </message>
    <message>
        <source>Probability P is empty: type the probability whose critical value you want, for example 0.95.</source>
        <translation>La probabilité P est vide : saisissez la probabilité dont vous cherchez la valeur critique, par exemple 0.95.</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>X2</source>
        <translation>du χ²</translation>
    </message>
    <message>
        <source>chi-square</source>
        <translation>du khi-deux</translation>
    </message>
    <message>
        <source>Fisher</source>
        <translation>de Fisher-Snedecor</translation>
    </message>
    <message>
        <source>1/2 Student</source>
        <translation>de Student</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>de Student</translation>
    </message>
    <message>
        <source>Left click widens the x range by 1, right click narrows it</source>
        <translation>Un clic gauche élargit l&apos;intervalle de x de 1, un clic droit le réduit</translation>
    </message>
    <message>
        <source>Left click raises the top of the density axis by 0.2, right click lowers it</source>
        <translation>Un clic gauche élève le haut de l&apos;axe de densité de 0.2, un clic droit l&apos;abaisse</translation>
    </message>
    <message>
        <source>%1 criterion</source>
        <extracomment>The plot&apos;s title; %1 is the test&apos;s short name, as &quot;Student&quot; or &quot;X2&quot;.</extracomment>
        <translation>Test %1</translation>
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
        <translation>Pas de densité : les paramètres ne sont pas valides</translation>
    </message>
    <message>
        <source> (left of the drawn range)</source>
        <translation> (à gauche de l&apos;intervalle tracé)</translation>
    </message>
    <message>
        <source> (right of the drawn range)</source>
        <translation> (à droite de l&apos;intervalle tracé)</translation>
    </message>
    <message>
        <source>%1 density</source>
        <extracomment>What the plot shows, for screen readers; %1 is the test&apos;s name.</extracomment>
        <translation>Densité %1</translation>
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
        <translation>&amp;Copier l&apos;image</translation>
    </message>
    <message>
        <source>&amp;Save picture...</source>
        <translation>&amp;Enregistrer l&apos;image...</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>SVG picture</source>
        <translation>Image SVG</translation>
    </message>
    <message>
        <source>Can&apos;t write the picture</source>
        <translation>Impossible d&apos;écrire l&apos;image</translation>
    </message>
    <message>
        <source>Density plot</source>
        <translation>Graphique de la densité</translation>
    </message>
    <message>
        <source>1/2 Normal</source>
        <translation>z</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>No critical value: the search gave %1</source>
        <translation>Pas de valeur critique : la recherche a donné %1</translation>
    </message>
    <message>
        <source>P = %1 between %2 and %3</source>
        <extracomment>The shaded central area; %1 is P, %2 and %3 the critical values.</extracomment>
        <translation>P = %1 entre %2 et %3</translation>
    </message>
    <message>
        <source>P = %1 below %2</source>
        <translation>P = %1 en dessous de %2</translation>
    </message>
    <message>
        <source>P = %1 above %2</source>
        <translation>P = %1 au-dessus de %2</translation>
    </message>
    <message>
        <source>Cut at the top: the density is infinite at 0</source>
        <translation>Coupée en haut : la densité est infinie en 0</translation>
    </message>
    <message>
        <source>α = %1 in both tails</source>
        <extracomment>The two tails a two-sided P leaves; %1 is 1 - P.</extracomment>
        <translation>α = %1 dans les deux queues</translation>
    </message>
    <message>
        <source>; x from %1 to %2, density from 0 to %3</source>
        <translation>; x de %1 à %2, densité de 0 à %3</translation>
    </message>
    <message>
        <source>; shaded (%1): %2</source>
        <extracomment>What the plot shades, for screen readers; %1 is the tail, %2 the area&apos;s label.</extracomment>
        <translation>; zone ombrée (%1) : %2</translation>
    </message>
    <message>
        <source>, the area beyond %1</source>
        <extracomment>Where the p-value&apos;s area lies; %1 is the statistic, with a plus-minus sign if two-sided.</extracomment>
        <translation>, l’aire au-delà de %1</translation>
    </message>
</context>
<context>
    <name>Power</name>
    <message>
        <source>H0, no effect: %1</source>
        <extracomment>The power picture&apos;s legend: the density without the effect; %1 is &quot;t(126)&quot; or the like.</extracomment>
        <translation>H0, sans effet : %1</translation>
    </message>
    <message>
        <source>H1, %1 = %2: %3, %4 = %5</source>
        <extracomment>The density with the effect; %1 the effect&apos;s symbol, %2 its size, %3 &quot;t(126)&quot;, %4 the noncentrality&apos;s symbol and %5 its value.</extracomment>
        <translation>H1, %1 = %2 : %3, %4 = %5</translation>
    </message>
    <message>
        <source>α = %1: rejects with no effect</source>
        <extracomment>The area alpha; %1 is the level.</extracomment>
        <translation>α = %1 : rejette sans effet</translation>
    </message>
    <message>
        <source>β = %1: misses the effect; power %2</source>
        <extracomment>The area beta; %1 is 1 - power, %2 the power.</extracomment>
        <translation>β = %1 : manque l’effet ; puissance %2</translation>
    </message>
    <message>
        <source>Power: %1</source>
        <extracomment>The power picture&apos;s title; %1 is the design&apos;s test, as &quot;two-sample t test&quot;.</extracomment>
        <translation>Puissance : %1</translation>
    </message>
    <message>
        <source>beyond ±%1</source>
        <translation>au-delà de ±%1</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation>entre %1 et %2</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>au-dessus de %1</translation>
    </message>
    <message>
        <source>below %1</source>
        <translation>au-dessous de %1</translation>
    </message>
    <message>
        <source>%1, %2: %3 and %4; x from %5 to %6, density from 0 to %7; shaded: %8, %9</source>
        <extracomment>The power picture for screen readers; %1 the title, %2 the tail and n, %3 and %4 the densities, %5 to %7 the range, %8 alpha and its side, %9 beta and its side.</extracomment>
        <translation>%1, %2 : %3 et %4 ; x de %5 à %6, densité de 0 à %7 ; ombré : %8, %9</translation>
    </message>
    <message>
        <source>α = %1 under H0 %2</source>
        <translation>α = %1 sous H0 %2</translation>
    </message>
    <message>
        <source>β = %1 under H1 %2 (power %3)</source>
        <translation>β = %1 sous H1 %2 (puissance %3)</translation>
    </message>
    <message>
        <source>the effect %1</source>
        <translation>la taille d’effet %1</translation>
    </message>
    <message>
        <source>Power against %2: %1</source>
        <extracomment>The power curve&apos;s title; %1 the design&apos;s test, %2 what the curve runs against.</extracomment>
        <translation>Puissance selon %2 : %1</translation>
    </message>
    <message>
        <source>%1: power %2</source>
        <extracomment>The answer&apos;s point on the power curve; %1 is &quot;n = 64&quot; or &quot;d = 0.5&quot;, %2 the power.</extracomment>
        <translation>%1 : puissance %2</translation>
    </message>
    <message>
        <source>No power curve: the question has no answer</source>
        <translation>Pas de courbe de puissance : la question n’a pas de réponse</translation>
    </message>
    <message>
        <source>%1, %2: power %3 at %4 to %5 at %6; marked: %7</source>
        <extracomment>The power curve for screen readers; %1 the title, %2 what is held, %3 to %6 the ends, %7 the answer&apos;s point.</extracomment>
        <translation>%1, %2 : puissance %3 à %4 jusqu’à %5 à %6 ; marqué : %7</translation>
    </message>
    <message>
        <source>pairs</source>
        <translation>paires</translation>
    </message>
    <message>
        <source>per group</source>
        <translation>par groupe</translation>
    </message>
    <message>
        <source>in all</source>
        <translation>en tout</translation>
    </message>
</context>
<context>
    <name>PowerDialog</name>
    <message>
        <source>d = (mean1 - mean2) / SD, SD = sqrt(((n1 - 1) SD1^2 + (n2 - 1) SD2^2) / (n1 + n2 - 2)), the pooled standard deviation</source>
        <translation>d = (moyenne1 - moyenne2) / SD, SD = sqrt(((n1 - 1) SD1^2 + (n2 - 1) SD2^2) / (n1 + n2 - 2)), l&apos;écart-type commun</translation>
    </message>
    <message>
        <source>one-sample t test</source>
        <translation>Test de Student pour un échantillon</translation>
    </message>
    <message>
        <source>d = (mean - mu0) / SD, mu0 the mean under the null hypothesis</source>
        <translation>d = (moyenne - mu0) / SD, mu0 la moyenne sous l&apos;hypothèse nulle</translation>
    </message>
    <message>
        <source>paired t test</source>
        <translation>Test de Student pour échantillons appariés</translation>
    </message>
    <message>
        <source>d = mean of the differences / SD of the differences</source>
        <translation>d = moyenne des différences / SD des différences</translation>
    </message>
    <message>
        <source>two-sample t test</source>
        <translation>Test de Student pour deux échantillons indépendants</translation>
    </message>
    <message>
        <source>chi-square goodness-of-fit test</source>
        <translation>Test d&apos;ajustement du khi-deux</translation>
    </message>
    <message>
        <source>w = sqrt(sum of (p1 - p0)^2 / p0 over the cells), p0 the null proportions</source>
        <translation>w = sqrt(somme de (p1 - p0)^2 / p0 sur les cases), p0 les proportions sous l&apos;hypothèse nulle</translation>
    </message>
    <message>
        <source>chi-square test of a contingency table</source>
        <translation>Test du khi-deux d&apos;un tableau de contingence</translation>
    </message>
    <message>
        <source>w = sqrt(sum of (p1 - p0)^2 / p0 over the cells), p0 the products of the margins; degrees of freedom (rows - 1) (columns - 1)</source>
        <translation>w = sqrt(somme de (p1 - p0)^2 / p0 sur les cases), p0 les produits des marges ; degrés de liberté (lignes - 1) (colonnes - 1)</translation>
    </message>
    <message>
        <source>one-way ANOVA F test</source>
        <translation>Test de Fisher-Snedecor de l&apos;ANOVA à un facteur</translation>
    </message>
    <message>
        <source>f = SD of the group means / SD within the groups, SD of the means = sqrt(sum of (mean_i - mean)^2 / k)</source>
        <translation>f = SD des moyennes des groupes / SD intragroupe, SD des moyennes = sqrt(somme de (moyenne_i - moyenne)^2 / k)</translation>
    </message>
    <message>
        <source>multiple regression F test</source>
        <translation>Test de Fisher-Snedecor de la régression multiple</translation>
    </message>
    <message>
        <source>f² = R² / (1 - R²)</source>
        <translation>f² = R² / (1 - R²)</translation>
    </message>
    <message>
        <source>z test of one proportion</source>
        <translation>Test z d&apos;une proportion</translation>
    </message>
    <message>
        <source>h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p0)), p0 the proportion under the null hypothesis</source>
        <translation>h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p0)), p0 la proportion sous l&apos;hypothèse nulle</translation>
    </message>
    <message>
        <source>z test of two proportions</source>
        <translation>Test z de deux proportions</translation>
    </message>
    <message>
        <source>h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p2))</source>
        <translation>h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p2))</translation>
    </message>
    <message>
        <source>n = %1 per group (%2 in all)</source>
        <translation>n = %1 par groupe (%2 en tout)</translation>
    </message>
    <message>
        <source>n1 = %1 and n2 = %2 (%3 in all)</source>
        <translation>n1 = %1 et n2 = %2 (%3 en tout)</translation>
    </message>
    <message>
        <source>n = %1 per group (%2 in all, %3 groups)</source>
        <translation>n = %1 par groupe (%2 en tout, %3 groupes)</translation>
    </message>
    <message>
        <source>n = %1 pairs</source>
        <translation>n = %1 paires</translation>
    </message>
    <message>
        <source>N = %1 in all</source>
        <translation>N = %1 en tout</translation>
    </message>
    <message>
        <source>upper tail</source>
        <translation>unilatéral à droite</translation>
    </message>
    <message>
        <source>two-sided</source>
        <translation>bilatéral</translation>
    </message>
    <message>
        <source>lower tail</source>
        <translation>unilatéral à gauche</translation>
    </message>
    <message>
        <source>%1, critical value %2, noncentrality %3 = %4</source>
        <translation>%1, valeur critique %2, non-centralité %3 = %4</translation>
    </message>
    <message>
        <source>Power = %1 with %2 and %3</source>
        <translation>Puissance = %1 avec %2 et %3</translation>
    </message>
    <message>
        <source>%1: the smallest that reaches power %2 with %3; its power is %4</source>
        <translation>%1 : le plus petit qui atteint la puissance %2 avec %3 ; sa puissance est %4</translation>
    </message>
    <message>
        <source>The smallest effect that reaches power %1 with %2: %3</source>
        <translation>Le plus petit effet qui atteint la puissance %1 avec %2 : %3</translation>
    </message>
    <message>
        <source>α = %1: the level at which %2 and %3 reach power %4</source>
        <translation>α = %1 : le seuil auquel %2 et %3 atteignent la puissance %4</translation>
    </message>
    <message>
        <source>The test: %1</source>
        <translation>Le test : %1</translation>
    </message>
    <message>
        <source>Effect size %1: small %2, medium %3, large %4; %5</source>
        <translation>Taille d&apos;effet %1 : petite %2, moyenne %3, grande %4 ; %5</translation>
    </message>
    <message>
        <source>pooled SD = %1, d = %2</source>
        <extracomment>The converter&apos;s answer: %1 the pooled standard deviation, %2 the effect size d.</extracomment>
        <translation>écart-type commun = %1, d = %2</translation>
    </message>
    <message>
        <source>&amp;Design</source>
        <translation>&amp;Plan d&apos;étude</translation>
    </message>
    <message>
        <source>&amp;Tail</source>
        <extracomment>The tail in which the test rejects; T is its key.</extracomment>
        <translation>&amp;Côté</translation>
    </message>
    <message>
        <source>Le&amp;vel α</source>
        <extracomment>The level of the test, alpha; v is its key.</extracomment>
        <translation>&amp;Seuil α</translation>
    </message>
    <message>
        <source>Po&amp;wer 1 − β</source>
        <extracomment>The power, the chance that the test rejects when the effect is there.</extracomment>
        <translation>P&amp;uissance 1 − β</translation>
    </message>
    <message>
        <source>&amp;Effect size</source>
        <translation>Taille de l&apos;&amp;effet</translation>
    </message>
    <message>
        <source>Sample si&amp;ze n</source>
        <extracomment>The sample size; the result says whether it is per group, pairs or in all.</extracomment>
        <translation>Taille d&apos;éc&amp;hantillon n</translation>
    </message>
    <message>
        <source>&amp;Groups k</source>
        <translation>&amp;Groupes k</translation>
    </message>
    <message>
        <source>Degrees o&amp;f freedom</source>
        <extracomment>The degrees of freedom of a chi-square test.</extracomment>
        <translation>&amp;Degrés de liberté</translation>
    </message>
    <message>
        <source>P&amp;redictors u</source>
        <translation>P&amp;rédicteurs u</translation>
    </message>
    <message>
        <source>Rati&amp;o n2 / n1</source>
        <extracomment>The size of the second group over the first.</extracomment>
        <translation>Rapp&amp;ort n2 / n1</translation>
    </message>
    <message>
        <source>d from means and standard deviations</source>
        <translation>d à partir des moyennes et écarts-types</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Groupe 1</translation>
    </message>
    <message>
        <source>Group 2</source>
        <translation>Groupe 2</translation>
    </message>
    <message>
        <source>&amp;Mean</source>
        <translation>&amp;Moyenne</translation>
    </message>
    <message>
        <source>&amp;SD</source>
        <extracomment>The standard deviation of a group.</extracomment>
        <translation>Écart-t&amp;ype</translation>
    </message>
    <message>
        <source>S&amp;ize</source>
        <extracomment>The groups&apos; sizes; left empty, the groups are taken as equal.</extracomment>
        <translation>Effect&amp;if</translation>
    </message>
    <message>
        <source>&amp;Use as d</source>
        <extracomment>Computes d from the means and SDs and puts it into the effect size box.</extracomment>
        <translation>Uti&amp;liser comme d</translation>
    </message>
    <message>
        <source>d = (mean 1 − mean 2) / pooled SD, into the effect size</source>
        <translation>d = (moyenne 1 − moyenne 2) / écart-type commun, dans la taille de l&apos;effet</translation>
    </message>
    <message>
        <source>&amp;Compute</source>
        <translation>C&amp;alculer</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Power and sample size</source>
        <translation>Puissance et taille d&apos;échantillon</translation>
    </message>
    <message>
        <source>Power curve</source>
        <translation>Courbe de puissance</translation>
    </message>
    <message>
        <source>Save the curve as CS&amp;V...</source>
        <translation>Enregistrer la courbe en CS&amp;V...</translation>
    </message>
    <message>
        <source>Can&apos;t write the curve</source>
        <translation>Impossible d&apos;écrire la courbe</translation>
    </message>
    <message>
        <source>Densities, α and β</source>
        <translation>Densités, α et β</translation>
    </message>
    <message>
        <source>Power against n</source>
        <translation>Puissance selon n</translation>
    </message>
    <message>
        <source>Power against the effect</source>
        <translation>Puissance selon l&apos;effet</translation>
    </message>
    <message>
        <source>The picture: both densities with α and β, or the power curve</source>
        <extracomment>The choice of the picture under the answer.</extracomment>
        <translation>L&apos;image : les deux densités avec α et β, ou la courbe de puissance</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <extracomment>A refusal: %1 the part, %2 what it takes, %3 the text as typed.</extracomment>
        <translation>%1 doit être %2, pas « %3 »</translation>
    </message>
    <message>
        <source>%1 is required: %2</source>
        <translation>%1 est requis : %2</translation>
    </message>
    <message>
        <source>the number of groups k, a whole number from 2</source>
        <translation>le nombre de groupes k, un entier à partir de 2</translation>
    </message>
    <message>
        <source>the test&apos;s degrees of freedom, a whole number from 1</source>
        <translation>les degrés de liberté du test, un entier à partir de 1</translation>
    </message>
    <message>
        <source>the number of predictors u, a whole number from 1</source>
        <translation>le nombre de prédicteurs u, un entier à partir de 1</translation>
    </message>
    <message>
        <source>n2 / n1, a number from 0.001 to 1000</source>
        <translation>n2 / n1, un nombre de 0.001 à 1000</translation>
    </message>
    <message>
        <source>%1 is not for the %2 design</source>
        <translation>%1 ne convient pas au plan %2</translation>
    </message>
    <message>
        <source>%1 is required for the %2 design: %3</source>
        <translation>%1 est requis pour le plan %2 : %3</translation>
    </message>
    <message>
        <source>%1 must be %2 (up to 100000), not &apos;%3&apos;</source>
        <translation>%1 doit être %2 (jusqu&apos;à 100000), pas « %3 »</translation>
    </message>
    <message>
        <source>%1 %2 is not for the %3 design: its test rejects in the upper tail only</source>
        <translation>%1 %2 ne convient pas au plan %3 : son test rejette à droite seulement</translation>
    </message>
    <message>
        <source>%1 must be %2, the effect size %3, not &apos;%4&apos;</source>
        <translation>%1 doit être %2, la taille d&apos;effet %3, pas « %4 »</translation>
    </message>
    <message>
        <source>a number (its sign is the side of the effect)</source>
        <translation>un nombre (son signe est le côté de l&apos;effet)</translation>
    </message>
    <message>
        <source>a number from 0 up</source>
        <translation>un nombre à partir de 0</translation>
    </message>
    <message>
        <source>the level of the test, from 0 to 1</source>
        <translation>le seuil du test, de 0 à 1</translation>
    </message>
    <message>
        <source>%1 must be a level between 0 and 1, not &apos;%2&apos;</source>
        <translation>%1 doit être un seuil entre 0 et 1, pas « %2 »</translation>
    </message>
    <message>
        <source>the power, between 0 and 1</source>
        <translation>la puissance, entre 0 et 1</translation>
    </message>
    <message>
        <source>%1 must be a power between 0 and 1, not &apos;%2&apos;</source>
        <translation>%1 doit être une puissance entre 0 et 1, pas « %2 »</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 (%3) to 1000000000, not &apos;%4&apos;</source>
        <extracomment>%2 the smallest n, %3 what n counts (per group, pairs, in all, subjects).</extracomment>
        <translation>%1 doit être un entier de %2 (%3) à 1000000000, pas « %4 »</translation>
    </message>
    <message>
        <source>subjects</source>
        <translation>sujets</translation>
    </message>
    <message>
        <source>%1 is required, unless %2 and %3 are both given to find the smallest detectable effect</source>
        <translation>%1 est requis, sauf si %2 et %3 sont donnés tous deux pour trouver le plus petit effet détectable</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4 are all given: leave out the one to find</source>
        <translation>%1, %2, %3 et %4 sont tous donnés : laissez vide celui à trouver</translation>
    </message>
    <message>
        <source>give %1 to find the power, or %2 to find the sample size</source>
        <translation>donnez %1 pour trouver la puissance, ou %2 pour trouver la taille d&apos;échantillon</translation>
    </message>
    <message>
        <source>above 0</source>
        <translation>supérieur à 0</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>a whole number from 1 (both empty: equal groups)</source>
        <translation>un entier à partir de 1 (tous deux vides : groupes égaux)</translation>
    </message>
    <message>
        <source>such that n1 + n2 is at least 3</source>
        <translation>tel que n1 + n2 vaille au moins 3</translation>
    </message>
    <message>
        <source>d is beyond the range of numbers</source>
        <translation>d dépasse l&apos;étendue des nombres</translation>
    </message>
    <message>
        <source>an effect of 0 has power alpha = %1 at every n: no n reaches power %2</source>
        <translation>un effet de 0 a la puissance α = %1 pour tout n : aucun n n&apos;atteint la puissance %2</translation>
    </message>
    <message>
        <source>the effect %1 = %2 lies on the side the upper tail does not reject: its power stays below alpha at every n</source>
        <translation>l&apos;effet %1 = %2 est du côté où le test unilatéral à droite ne rejette pas : sa puissance reste sous α pour tout n</translation>
    </message>
    <message>
        <source>the effect %1 = %2 lies on the side the lower tail does not reject: its power stays below alpha at every n</source>
        <translation>l&apos;effet %1 = %2 est du côté où le test unilatéral à gauche ne rejette pas : sa puissance reste sous α pour tout n</translation>
    </message>
    <message>
        <source>no n up to %1 reaches power %2 with %3 = %4: the effect is too small</source>
        <translation>aucun n jusqu&apos;à %1 n&apos;atteint la puissance %2 avec %3 = %4 : l&apos;effet est trop petit</translation>
    </message>
    <message>
        <source>power %1 is not above alpha = %2, which an effect of 0 already has</source>
        <translation>la puissance %1 ne dépasse pas α = %2, qu&apos;un effet de 0 a déjà</translation>
    </message>
    <message>
        <source>no effect reaches power %1 at this n</source>
        <translation>aucun effet n&apos;atteint la puissance %1 à ce n</translation>
    </message>
    <message>
        <source>no alpha below 1 reaches power %1 at this n and effect</source>
        <translation>aucun α inférieur à 1 n&apos;atteint la puissance %1 à ce n et cet effet</translation>
    </message>
    <message>
        <source>unforeseen question</source>
        <translation>question imprévue</translation>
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
        <translation>un nombre de %1 à %2, ou inf</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>un nombre de %1 à %2</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <translation>%1 doit être %2, et non &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 %2 is not one of the %3 test&apos;s: %4</source>
        <extracomment>%1 is the part&apos;s name (tail), %2 the tail as typed, %3 the test&apos;s name and %4 its tails: &quot;tail two-sided is not one of the fisher test&apos;s: lower or upper&quot;.</extracomment>
        <translation>%1 %2 n&apos;est pas une queue du test %3 : %4</translation>
    </message>
    <message>
        <source>%1 must be two-sided (or both), lower or upper, not &apos;%2&apos;</source>
        <extracomment>The tails&apos; names stay as they are typed.</extracomment>
        <translation>%1 doit être two-sided (ou both), lower ou upper, et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 must be default, search or exact, not &apos;%2&apos;</source>
        <extracomment>The methods&apos; names stay as they are typed.</extracomment>
        <translation>%1 doit être default, search ou exact, et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 is not for the %2 test, which has no noncentral form</source>
        <translation>%1 ne s&apos;applique pas au test %2, qui n&apos;a pas de forme non centrée</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1 doit être un nombre de %2 à %3, et non &apos;%4&apos;</translation>
    </message>
    <message>
        <source>%1 needs finite degrees of freedom: the noncentral %2 has no limit at inf</source>
        <translation>%1 demande des degrés de liberté finis : la loi %2 non centrée n&apos;a pas de limite en inf</translation>
    </message>
    <message>
        <source>%1 is required: %2</source>
        <translation>%1 manque : %2</translation>
    </message>
    <message>
        <source>%1 is empty: %2</source>
        <translation>%1 est vide : %2</translation>
    </message>
    <message>
        <source>%1 must be a decimal number with a full stop (0.95 or 1e-5), not &apos;%2&apos;</source>
        <translation>%1 doit être un nombre décimal avec un point (0.95 ou 1e-5), et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 must be a decimal number with a full stop (2.3, 1e-5 or inf), not &apos;%2&apos;</source>
        <translation>%1 doit être un nombre décimal avec un point (2.3, 1e-5 ou inf), et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 is out of range: &apos;%2&apos; lies beyond the largest number (about 1.8e308)</source>
        <translation>%1 est hors limites : &apos;%2&apos; dépasse le plus grand nombre (environ 1.8e308)</translation>
    </message>
    <message>
        <source>%1 must be a level from 0 to 1, not &apos;%2&apos;</source>
        <translation>%1 doit être un seuil de 0 à 1, et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 must be a probability from 0 to 1, not &apos;%2&apos;</source>
        <translation>%1 doit être une probabilité de 0 à 1, et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>a probability from 0 to 1 (or %1, the level of a test)</source>
        <extracomment>What a missing p is for; %1 is the name of the other part (alpha).</extracomment>
        <translation>une probabilité de 0 à 1 (ou %1, le seuil d&apos;un test)</translation>
    </message>
    <message>
        <source>%1 and %2 are two ways to say one area: give one of them</source>
        <translation>%1 et %2 sont deux façons de donner la même aire : donnez-en une seule</translation>
    </message>
    <message>
        <source>the level of the test, from 0 to 1</source>
        <translation>le seuil du test, de 0 à 1</translation>
    </message>
    <message>
        <source>%1 is not for the %2 test, which takes %3 alone</source>
        <translation>%1 ne s&apos;applique pas au test %2, qui n&apos;a que %3</translation>
    </message>
    <message>
        <source>%1 is not for the %2 test, which takes no degrees of freedom</source>
        <translation>%1 ne s&apos;applique pas au test %2, qui n&apos;a pas de degrés de liberté</translation>
    </message>
    <message>
        <source>%1 of the %2 test must be %3</source>
        <translation>%1 du test %2 doit être %3</translation>
    </message>
    <message>
        <source>%1 must be %2</source>
        <translation>%1 doit être %2</translation>
    </message>
    <message>
        <source>the statistic whose probability is wanted</source>
        <translation>la statistique dont on cherche la probabilité</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>X2</source>
        <translation>du khi-deux</translation>
    </message>
    <message>
        <source>Fisher</source>
        <translation>de Fisher-Snedecor</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>de Student</translation>
    </message>
    <message>
        <source>Unforeseen error</source>
        <translation>Erreur imprévue</translation>
    </message>
    <message>
        <source>The function is %1 criterion</source>
        <extracomment>The first line of the result; %1 is the test&apos;s name, as &quot;Student&quot;.</extracomment>
        <translation>La fonction est le test %1</translation>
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
        <translation>La valeur critique exacte = %1</translation>
    </message>
    <message>
        <source>The criterion value = %1</source>
        <translation>La valeur critique = %1</translation>
    </message>
    <message>
        <source>two-sided</source>
        <translation>bilatéral</translation>
    </message>
    <message>
        <source>lower tail</source>
        <translation>unilatéral à gauche</translation>
    </message>
    <message>
        <source>upper tail</source>
        <translation>unilatéral à droite</translation>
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
        <translation>R : %1 ; Python : %2</translation>
    </message>
    <message>
        <source>R: %1; spreadsheet: %2; Python: %3</source>
        <extracomment>How others write the answer: R&apos;s, a spreadsheet&apos;s and Python&apos;s code, kept as it is.</extracomment>
        <translation>R : %1 ; tableur : %2 ; Python : %3</translation>
    </message>
    <message>
        <source>P = %1 between %2 and %3 (two-sided α = %4)</source>
        <extracomment>What a two-sided critical value means: %1 is P, %2 and %3 the values, %4 alpha.</extracomment>
        <translation>P = %1 entre %2 et %3 (bilatéral, α = %4)</translation>
    </message>
    <message>
        <source>P = %1 below %2 (upper-tail α = %3)</source>
        <extracomment>P below the value %2; %3 is alpha, the area above it.</extracomment>
        <translation>P = %1 en dessous de %2 (unilatéral à droite, α = %3)</translation>
    </message>
    <message>
        <source>P = %1 below %2 (lower-tail α = %3)</source>
        <extracomment>P below the value %2, itself the level %3 of a lower-tail test.</extracomment>
        <translation>P = %1 en dessous de %2 (unilatéral à gauche, α = %3)</translation>
    </message>
    <message>
        <source>P = %1 above %2 (upper-tail α = %3)</source>
        <extracomment>P above the value %2, itself the level %3 of an upper-tail test.</extracomment>
        <translation>P = %1 au-dessus de %2 (unilatéral à droite, α = %3)</translation>
    </message>
    <message>
        <source>P = %1 above %2 (lower-tail α = %3)</source>
        <extracomment>P above the value %2; %3 is alpha, the area below it.</extracomment>
        <translation>P = %1 au-dessus de %2 (unilatéral à gauche, α = %3)</translation>
    </message>
    <message>
        <source>P = %1 between %2 and %3; %4</source>
        <extracomment>The P of a statistic between -x and x (%2 and %3), then its p-value (%4).</extracomment>
        <translation>P = %1 entre %2 et %3 ; %4</translation>
    </message>
    <message>
        <source>P = %1 below %2; %3</source>
        <extracomment>The P of a statistic below x (%2), then its p-value (%3).</extracomment>
        <translation>P = %1 en dessous de %2 ; %3</translation>
    </message>
    <message>
        <source>P = %1 above %2; %3</source>
        <extracomment>The P of a statistic above x (%2), then its p-value (%3).</extracomment>
        <translation>P = %1 au-dessus de %2 ; %3</translation>
    </message>
    <message>
        <source>For a test at level %1, type P = %2 or use α</source>
        <extracomment>Under a value whose P looks like a level typed as P: %1 is that level, %2 the P of the same test (1 - %1).</extracomment>
        <translation>Pour un test au seuil %1, tapez P = %2 ou choisissez α</translation>
    </message>
</context>
<context>
    <name>TableGenerator</name>
    <message>
        <source>The table is too large: %1 cells, at most %2 can be computed. Please shorten the lists.</source>
        <translation>La table est trop grande : %1 cellules, %2 au plus peuvent être calculées. Veuillez raccourcir les listes.</translation>
    </message>
    <message>
        <source>There is not enough memory for a table of this size. Please shorten the lists.</source>
        <translation>La mémoire ne suffit pas pour une table de cette taille. Veuillez raccourcir les listes.</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>la sortie standard</translation>
    </message>
    <message>
        <source>Can&apos;t write the table to %1: %2</source>
        <extracomment>%1 is the file&apos;s name in quotes, %2 what the system said.</extracomment>
        <translation>Impossible d&apos;écrire la table dans %1 : %2</translation>
    </message>
    <message>
        <source>Parameter is empty</source>
        <translation>Le paramètre est vide</translation>
    </message>
    <message>
        <source>Can&apos;t start the table computation: %1</source>
        <extracomment>%1 is what the system said.</extracomment>
        <translation>Impossible de lancer le calcul de la table : %1</translation>
    </message>
    <message>
        <source>HTML Files</source>
        <translation>Fichiers HTML</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Table generator</source>
        <translation>Générateur de tables</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>HTML5 Pages, printable</source>
        <translation>Pages HTML5, imprimables</translation>
    </message>
    <message>
        <source>LaTeX Documents</source>
        <translation>Documents LaTeX</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>Fichiers CSV</translation>
    </message>
    <message>
        <source>Markdown Files</source>
        <translation>Fichiers Markdown</translation>
    </message>
    <message>
        <source>Classic page</source>
        <translation>Page classique</translation>
    </message>
    <message>
        <source>Textbook (published lists, exact values)</source>
        <translation>Manuel (listes usuelles, valeurs exactes)</translation>
    </message>
    <message>
        <source>The table is written to
%1
but no program could be started to show it.</source>
        <extracomment>%1 is the page&apos;s full path, on a line of its own.</extracomment>
        <translation>La table est écrite dans
%1
mais aucun programme n&apos;a pu être lancé pour l&apos;afficher.</translation>
    </message>
    <message>
        <source>the item is empty</source>
        <translation>l’élément est vide</translation>
    </message>
    <message>
        <source>%1 is not allowed in this table</source>
        <extracomment>%1 is the item as typed (&quot;inf&quot;).</extracomment>
        <translation>%1 n’est pas permis dans cette table</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <extracomment>%1 is the item as typed.</extracomment>
        <translation>%1 n’est pas un nombre</translation>
    </message>
    <message>
        <source>%1 is not between %2 and %3</source>
        <extracomment>%1 is the item as typed, %2 and %3 the ends of the range.</extracomment>
        <translation>%1 n’est pas entre %2 et %3</translation>
    </message>
    <message>
        <source>&amp;Degrees of freedom (splited by semicolons)</source>
        <translation>&amp;Degrés de liberté (séparés par des points-virgules)</translation>
    </message>
    <message>
        <source>&amp;Output file</source>
        <translation>&amp;Fichier de sortie</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Pa&amp;rcourir...</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>Pr&amp;ésentation</translation>
    </message>
    <message>
        <source>&amp;Numerator degrees of freedom (textbook Fisher)</source>
        <translation>Degrés de liberté du &amp;numérateur (test F, manuel)</translation>
    </message>
    <message>
        <source>&amp;Probabilities P (splited by semicolons)</source>
        <translation>&amp;Probabilités P (séparées par des points-virgules)</translation>
    </message>
    <message>
        <source>&amp;Upper-tail areas (splited by semicolons)</source>
        <translation>&amp;Aires unilatérales à droite α (séparées par ;)</translation>
    </message>
    <message>
        <source>Φ(z), the area below z</source>
        <translation>Φ(z), l’aire à gauche de z</translation>
    </message>
    <message>
        <source>critical values for upper-tail areas</source>
        <translation>valeurs critiques pour des aires unilatérales à droite α</translation>
    </message>
    <message>
        <source>critical values, P between −x and x</source>
        <translation>valeurs critiques, P entre −x et x (bilatéral)</translation>
    </message>
    <message>
        <source>critical values, P below x (lower tail)</source>
        <translation>valeurs critiques, P à gauche de x (unilatéral à gauche)</translation>
    </message>
    <message>
        <source>critical values, P above x (upper tail)</source>
        <translation>valeurs critiques, P à droite de x (unilatéral à droite)</translation>
    </message>
    <message>
        <source>Table of %1:
%2</source>
        <extracomment>What OK writes: %1 is the test as the main window&apos;s list names it, %2 the values and the area they are for, on a line of its own.</extracomment>
        <translation>Table : %1
%2</translation>
    </message>
    <message>
        <source>Error in %1 value: %2, %3</source>
        <extracomment>%1 is the position of the first wrong item in the list, counted from 1, %2 the list&apos;s name (areas, probabilities...), %3 what is wrong with the item.</extracomment>
        <translation>Erreur dans la valeur nº %1 : %2, %3</translation>
    </message>
    <message>
        <source>degrees of freedom</source>
        <translation>degrés de liberté</translation>
    </message>
    <message>
        <source>areas</source>
        <translation>aires</translation>
    </message>
    <message>
        <source>probabilities</source>
        <translation>probabilités</translation>
    </message>
    <message>
        <source>numerator degrees of freedom</source>
        <translation>degrés de liberté du numérateur</translation>
    </message>
</context>
</TS>
