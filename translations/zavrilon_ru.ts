<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Can&apos;t create Link Window!</source>
        <translation>Не удалось создать окно ссылки!</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Zavrilon v.1.0</source>
        <translation>Zavrilon, версия 1.0</translation>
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
        <translation>Введите целое число.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.
(The decimal separator is the full stop, as in 0.95.)</source>
        <extracomment>The decimal separator is always the full stop, in every language.</extracomment>
        <translation>Введите число от %1 до %2.
(Десятичный разделитель — точка, например 0.95.)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Please enter a number.
(The decimal separator is the full stop, as in 0.95.)</source>
        <translation>Введите число.
(Десятичный разделитель — точка, например 0.95.)</translation>
    </message>
    <message>
        <source>Invalid value.</source>
        <translation>Недопустимое значение.</translation>
    </message>
    <message>
        <source>Picture size in pixels:</source>
        <translation>Размер изображения в пикселях:</translation>
    </message>
</context>
<context>
    <name>MainDialog</name>
    <message>
        <source>&amp;Numerical search</source>
        <extracomment>The window menu&apos;s switch from the exact values to the program&apos;s own numerical search, which integrates the density step by step.</extracomment>
        <translation>&amp;Численный поиск</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>Enter value in Probability editbox and click Calc button</source>
        <extracomment>&quot;Calc&quot; is the word on the button with the density picture: name it by its translation (&quot;C&amp;alc&quot;). Translations may show that 0.95 and 0,95 are both read.</extracomment>
        <translation>Введите вероятность (например, 0.95 или 0,95) и нажмите кнопку «Расчёт»</translation>
    </message>
    <message>
        <source>Can&apos;t create Plot browsing window!</source>
        <translation>Не удалось создать окно графика!</translation>
    </message>
    <message>
        <source>t (Student)</source>
        <translation>t (Стьюдент)</translation>
    </message>
    <message>
        <source>X-square</source>
        <extracomment>The chi-square test in the list of tests.</extracomment>
        <translation>Хи-квадрат</translation>
    </message>
    <message>
        <source>Fisher</source>
        <translation>F (Фишер)</translation>
    </message>
    <message>
        <source>Degrees of freedom</source>
        <translation>Степени свободы</translation>
    </message>
    <message>
        <source>Draw the density</source>
        <translation>Построить плотность</translation>
    </message>
    <message>
        <source>Calculate the critical value</source>
        <translation>Вычислить критическое значение</translation>
    </message>
    <message>
        <source>Make a table</source>
        <translation>Составить таблицу</translation>
    </message>
    <message>
        <source>Copy &amp;value</source>
        <translation>Копировать &amp;значение</translation>
    </message>
    <message>
        <source>both</source>
        <extracomment>The tail choice: P between -x and x.</extracomment>
        <translation>двусторонний</translation>
    </message>
    <message>
        <source>lower</source>
        <extracomment>The tail choice: P below x.</extracomment>
        <translation>левосторонний</translation>
    </message>
    <message>
        <source>upper</source>
        <extracomment>The tail choice: P above x, the level of a test.</extracomment>
        <translation>правосторонний</translation>
    </message>
    <message>
        <source>&amp;Tail</source>
        <extracomment>Which area P is: both tails, the lower or the upper; T is its key.</extracomment>
        <translation>&amp;Сторона</translation>
    </message>
    <message>
        <source>Statistic &amp;x</source>
        <extracomment>The box of a test statistic x whose probability is wanted; x is its key.</extracomment>
        <translation>Статистика &amp;x</translation>
    </message>
    <message>
        <source>The probability P of the statistic x for this test, its degrees of freedom and tail</source>
        <translation>Вероятность P статистики x для этого критерия, его степеней свободы и стороны</translation>
    </message>
    <message>
        <source>z (normal)</source>
        <extracomment>The normal distribution in the list of tests; z is its usual symbol.</extracomment>
        <translation>z (нормальный)</translation>
    </message>
    <message>
        <source>&amp;Criterion</source>
        <translation>&amp;Критерий</translation>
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
        <translation>&amp;График</translation>
    </message>
    <message>
        <source>&amp;Probability</source>
        <translation>&amp;Вероятность</translation>
    </message>
    <message>
        <source>P &amp;of x</source>
        <extracomment>The button that gives the probability P of the statistic x; o is its key.</extracomment>
        <translation>P &amp;от x</translation>
    </message>
    <message>
        <source>C&amp;alc</source>
        <extracomment>The word on the picture of the density with its area filled; short (a few letters), with its key. The hint text names this button by it.</extracomment>
        <translation>&amp;Расчёт</translation>
    </message>
    <message>
        <source>Ta&amp;ble</source>
        <extracomment>The word on the picture of a table grid; short (a few letters), with its key.</extracomment>
        <translation>&amp;Таблица</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
    <message>
        <source>P (area) or α (level): the area of the tail, or the level of the test in it</source>
        <extracomment>The choice beside the probability: what the number there is.</extracomment>
        <translation>P (площадь) или α (уровень значимости): площадь стороны или уровень значимости критерия на ней</translation>
    </message>
    <message>
        <source>Statistic x is empty: type the statistic whose probability you want, for example 2.3.</source>
        <translation>Статистика x не задана: введите статистику, вероятность которой нужна, например 2.3.</translation>
    </message>
    <message>
        <source>&amp;Power and sample size...</source>
        <extracomment>The window menu&apos;s item that opens the power and sample size window.</extracomment>
        <translation>&amp;Мощность и объём выборки...</translation>
    </message>
    <message>
        <source>&amp;Noncentrality</source>
        <extracomment>The noncentrality (delta of the t, lambda of chi-square and F) of the test&apos;s noncentral form; empty or 0 is the central test. N is its key.</extracomment>
        <translation>&amp;Нецентральность</translation>
    </message>
    <message>
        <source>Po&amp;wer...</source>
        <extracomment>Opens the power and sample size window; w is its key.</extracomment>
        <translation>&amp;Мощность...</translation>
    </message>
    <message>
        <source>Level α is empty: type the level of the test, for example 0.05.</source>
        <translation>Уровень значимости α не задан: введите уровень значимости критерия, например 0.05.</translation>
    </message>
    <message>
        <source>Probability P is empty: type the probability whose critical value you want, for example 0.95.</source>
        <translation>Вероятность P не задана: введите вероятность, критическое значение для которой нужно, например 0.95.</translation>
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
        <translation>хи-квадрат</translation>
    </message>
    <message>
        <source>Fisher</source>
        <translation>Фишера</translation>
    </message>
    <message>
        <source>1/2 Student</source>
        <translation>Стьюдента</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Стьюдента</translation>
    </message>
    <message>
        <source>Left click widens the x range by 1, right click narrows it</source>
        <translation>Левый щелчок расширяет диапазон x на 1, правый сужает его</translation>
    </message>
    <message>
        <source>Left click raises the top of the density axis by 0.2, right click lowers it</source>
        <translation>Левый щелчок поднимает верх оси плотности на 0.2, правый опускает его</translation>
    </message>
    <message>
        <source>%1 criterion</source>
        <extracomment>The plot&apos;s title; %1 is the test&apos;s short name, as &quot;Student&quot; or &quot;X2&quot;.</extracomment>
        <translation>%1</translation>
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
        <translation>Нет плотности: параметры заданы неправильно</translation>
    </message>
    <message>
        <source> (left of the drawn range)</source>
        <translation> (левее показанного диапазона)</translation>
    </message>
    <message>
        <source> (right of the drawn range)</source>
        <translation> (правее показанного диапазона)</translation>
    </message>
    <message>
        <source>%1 density</source>
        <extracomment>What the plot shows, for screen readers; %1 is the test&apos;s name.</extracomment>
        <translation>Плотность распределения %1</translation>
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
        <translation>&amp;Копировать рисунок</translation>
    </message>
    <message>
        <source>&amp;Save picture...</source>
        <translation>&amp;Сохранить рисунок...</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>Рисунок PNG</translation>
    </message>
    <message>
        <source>SVG picture</source>
        <translation>Рисунок SVG</translation>
    </message>
    <message>
        <source>Can&apos;t write the picture</source>
        <translation>Не удаётся записать рисунок</translation>
    </message>
    <message>
        <source>Density plot</source>
        <translation>График плотности</translation>
    </message>
    <message>
        <source>1/2 Normal</source>
        <translation>z</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>z</translation>
    </message>
    <message>
        <source>No critical value: the search gave %1</source>
        <translation>Нет критического значения: поиск дал %1</translation>
    </message>
    <message>
        <source>P = %1 between %2 and %3</source>
        <extracomment>The shaded central area; %1 is P, %2 and %3 the critical values.</extracomment>
        <translation>P = %1 между %2 и %3</translation>
    </message>
    <message>
        <source>P = %1 below %2</source>
        <translation>P = %1 ниже %2</translation>
    </message>
    <message>
        <source>P = %1 above %2</source>
        <translation>P = %1 выше %2</translation>
    </message>
    <message>
        <source>Cut at the top: the density is infinite at 0</source>
        <translation>Обрезано сверху: плотность бесконечна в 0</translation>
    </message>
    <message>
        <source>α = %1 in both tails</source>
        <extracomment>The two tails a two-sided P leaves; %1 is 1 - P.</extracomment>
        <translation>α = %1 в обоих хвостах</translation>
    </message>
    <message>
        <source>; x from %1 to %2, density from 0 to %3</source>
        <translation>; x от %1 до %2, плотность от 0 до %3</translation>
    </message>
    <message>
        <source>; shaded (%1): %2</source>
        <extracomment>What the plot shades, for screen readers; %1 is the tail, %2 the area&apos;s label.</extracomment>
        <translation>; закрашено (%1): %2</translation>
    </message>
    <message>
        <source>, the area beyond %1</source>
        <extracomment>Where the p-value&apos;s area lies; %1 is the statistic, with a plus-minus sign if two-sided.</extracomment>
        <translation>, площадь за %1</translation>
    </message>
</context>
<context>
    <name>Power</name>
    <message>
        <source>H0, no effect: %1</source>
        <extracomment>The power picture&apos;s legend: the density without the effect; %1 is &quot;t(126)&quot; or the like.</extracomment>
        <translation>H0, эффекта нет: %1</translation>
    </message>
    <message>
        <source>H1, %1 = %2: %3, %4 = %5</source>
        <extracomment>The density with the effect; %1 the effect&apos;s symbol, %2 its size, %3 &quot;t(126)&quot;, %4 the noncentrality&apos;s symbol and %5 its value.</extracomment>
        <translation>H1, %1 = %2: %3, %4 = %5</translation>
    </message>
    <message>
        <source>α = %1: rejects with no effect</source>
        <extracomment>The area alpha; %1 is the level.</extracomment>
        <translation>α = %1: отвергает H0 без эффекта</translation>
    </message>
    <message>
        <source>β = %1: misses the effect; power %2</source>
        <extracomment>The area beta; %1 is 1 - power, %2 the power.</extracomment>
        <translation>β = %1: эффект пропущен; мощность %2</translation>
    </message>
    <message>
        <source>Power: %1</source>
        <extracomment>The power picture&apos;s title; %1 is the design&apos;s test, as &quot;two-sample t test&quot;.</extracomment>
        <translation>Мощность: %1</translation>
    </message>
    <message>
        <source>beyond ±%1</source>
        <translation>за пределами ±%1</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation>между %1 и %2</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>выше %1</translation>
    </message>
    <message>
        <source>below %1</source>
        <translation>ниже %1</translation>
    </message>
    <message>
        <source>%1, %2: %3 and %4; x from %5 to %6, density from 0 to %7; shaded: %8, %9</source>
        <extracomment>The power picture for screen readers; %1 the title, %2 the tail and n, %3 and %4 the densities, %5 to %7 the range, %8 alpha and its side, %9 beta and its side.</extracomment>
        <translation>%1, %2: %3 и %4; x от %5 до %6, плотность от 0 до %7; закрашено: %8, %9</translation>
    </message>
    <message>
        <source>α = %1 under H0 %2</source>
        <translation>α = %1 при H0 %2</translation>
    </message>
    <message>
        <source>β = %1 under H1 %2 (power %3)</source>
        <translation>β = %1 при H1 %2 (мощность %3)</translation>
    </message>
    <message>
        <source>the effect %1</source>
        <translation>величина эффекта %1</translation>
    </message>
    <message>
        <source>Power against %2: %1</source>
        <extracomment>The power curve&apos;s title; %1 the design&apos;s test, %2 what the curve runs against.</extracomment>
        <translation>Мощность в зависимости от %2: %1</translation>
    </message>
    <message>
        <source>%1: power %2</source>
        <extracomment>The answer&apos;s point on the power curve; %1 is &quot;n = 64&quot; or &quot;d = 0.5&quot;, %2 the power.</extracomment>
        <translation>%1: мощность %2</translation>
    </message>
    <message>
        <source>No power curve: the question has no answer</source>
        <translation>Нет кривой мощности: у вопроса нет ответа</translation>
    </message>
    <message>
        <source>%1, %2: power %3 at %4 to %5 at %6; marked: %7</source>
        <extracomment>The power curve for screen readers; %1 the title, %2 what is held, %3 to %6 the ends, %7 the answer&apos;s point.</extracomment>
        <translation>%1, %2: мощность %3 при %4 до %5 при %6; отмечено: %7</translation>
    </message>
    <message>
        <source>pairs</source>
        <translation>пар</translation>
    </message>
    <message>
        <source>per group</source>
        <translation>в каждой группе</translation>
    </message>
    <message>
        <source>in all</source>
        <translation>всего</translation>
    </message>
</context>
<context>
    <name>PowerDialog</name>
    <message>
        <source>d = (mean1 - mean2) / SD, SD = sqrt(((n1 - 1) SD1^2 + (n2 - 1) SD2^2) / (n1 + n2 - 2)), the pooled standard deviation</source>
        <translation>d = (среднее1 - среднее2) / SD, SD = sqrt(((n1 - 1) SD1^2 + (n2 - 1) SD2^2) / (n1 + n2 - 2)), объединённое стандартное отклонение</translation>
    </message>
    <message>
        <source>one-sample t test</source>
        <translation>Одновыборочный t-критерий Стьюдента</translation>
    </message>
    <message>
        <source>d = (mean - mu0) / SD, mu0 the mean under the null hypothesis</source>
        <translation>d = (среднее - mu0) / SD, mu0 среднее при нулевой гипотезе</translation>
    </message>
    <message>
        <source>paired t test</source>
        <translation>t-критерий Стьюдента для связанных выборок</translation>
    </message>
    <message>
        <source>d = mean of the differences / SD of the differences</source>
        <translation>d = среднее разностей / SD разностей</translation>
    </message>
    <message>
        <source>two-sample t test</source>
        <translation>t-критерий Стьюдента для двух независимых выборок</translation>
    </message>
    <message>
        <source>chi-square goodness-of-fit test</source>
        <translation>Критерий согласия хи-квадрат</translation>
    </message>
    <message>
        <source>w = sqrt(sum of (p1 - p0)^2 / p0 over the cells), p0 the null proportions</source>
        <translation>w = sqrt(сумма (p1 - p0)^2 / p0 по ячейкам), p0 доли при нулевой гипотезе</translation>
    </message>
    <message>
        <source>chi-square test of a contingency table</source>
        <translation>Критерий хи-квадрат для таблицы сопряжённости</translation>
    </message>
    <message>
        <source>w = sqrt(sum of (p1 - p0)^2 / p0 over the cells), p0 the products of the margins; degrees of freedom (rows - 1) (columns - 1)</source>
        <translation>w = sqrt(сумма (p1 - p0)^2 / p0 по ячейкам), p0 произведения маргинальных долей; степени свободы (строки - 1) (столбцы - 1)</translation>
    </message>
    <message>
        <source>one-way ANOVA F test</source>
        <translation>F-критерий Фишера однофакторного дисперсионного анализа</translation>
    </message>
    <message>
        <source>f = SD of the group means / SD within the groups, SD of the means = sqrt(sum of (mean_i - mean)^2 / k)</source>
        <translation>f = SD средних групп / SD внутри групп, SD средних = sqrt(сумма (среднее_i - среднее)^2 / k)</translation>
    </message>
    <message>
        <source>multiple regression F test</source>
        <translation>F-критерий Фишера множественной регрессии</translation>
    </message>
    <message>
        <source>f² = R² / (1 - R²)</source>
        <translation>f² = R² / (1 - R²)</translation>
    </message>
    <message>
        <source>z test of one proportion</source>
        <translation>z-критерий для одной доли</translation>
    </message>
    <message>
        <source>h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p0)), p0 the proportion under the null hypothesis</source>
        <translation>h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p0)), p0 доля при нулевой гипотезе</translation>
    </message>
    <message>
        <source>z test of two proportions</source>
        <translation>z-критерий для двух долей</translation>
    </message>
    <message>
        <source>h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p2))</source>
        <translation>h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p2))</translation>
    </message>
    <message>
        <source>n = %1 per group (%2 in all)</source>
        <translation>n = %1 в каждой группе (всего %2)</translation>
    </message>
    <message>
        <source>n1 = %1 and n2 = %2 (%3 in all)</source>
        <translation>n1 = %1 и n2 = %2 (всего %3)</translation>
    </message>
    <message>
        <source>n = %1 per group (%2 in all, %3 groups)</source>
        <translation>n = %1 в каждой группе (всего %2, групп: %3)</translation>
    </message>
    <message>
        <source>n = %1 pairs</source>
        <translation>n = %1 пар</translation>
    </message>
    <message>
        <source>N = %1 in all</source>
        <translation>N = %1 всего</translation>
    </message>
    <message>
        <source>upper tail</source>
        <translation>правосторонний</translation>
    </message>
    <message>
        <source>two-sided</source>
        <translation>двусторонний</translation>
    </message>
    <message>
        <source>lower tail</source>
        <translation>левосторонний</translation>
    </message>
    <message>
        <source>%1, critical value %2, noncentrality %3 = %4</source>
        <translation>%1, критическое значение %2, нецентральность %3 = %4</translation>
    </message>
    <message>
        <source>Power = %1 with %2 and %3</source>
        <translation>Мощность = %1 при %2 и %3</translation>
    </message>
    <message>
        <source>%1: the smallest that reaches power %2 with %3; its power is %4</source>
        <translation>%1: наименьший объём, дающий мощность %2 при %3; его мощность %4</translation>
    </message>
    <message>
        <source>The smallest effect that reaches power %1 with %2: %3</source>
        <translation>Наименьший эффект, дающий мощность %1 при %2: %3</translation>
    </message>
    <message>
        <source>α = %1: the level at which %2 and %3 reach power %4</source>
        <translation>α = %1: уровень, при котором %2 и %3 дают мощность %4</translation>
    </message>
    <message>
        <source>The test: %1</source>
        <translation>Критерий: %1</translation>
    </message>
    <message>
        <source>Effect size %1: small %2, medium %3, large %4; %5</source>
        <translation>Размер эффекта %1: малый %2, средний %3, большой %4; %5</translation>
    </message>
    <message>
        <source>pooled SD = %1, d = %2</source>
        <extracomment>The converter&apos;s answer: %1 the pooled standard deviation, %2 the effect size d.</extracomment>
        <translation>объединённое SD = %1, d = %2</translation>
    </message>
    <message>
        <source>&amp;Design</source>
        <translation>&amp;План исследования</translation>
    </message>
    <message>
        <source>&amp;Tail</source>
        <extracomment>The tail in which the test rejects; T is its key.</extracomment>
        <translation>&amp;Сторона</translation>
    </message>
    <message>
        <source>Le&amp;vel α</source>
        <extracomment>The level of the test, alpha; v is its key.</extracomment>
        <translation>&amp;Уровень α</translation>
    </message>
    <message>
        <source>Po&amp;wer 1 − β</source>
        <extracomment>The power, the chance that the test rejects when the effect is there.</extracomment>
        <translation>&amp;Мощность 1 − β</translation>
    </message>
    <message>
        <source>&amp;Effect size</source>
        <translation>Размер &amp;эффекта</translation>
    </message>
    <message>
        <source>Sample si&amp;ze n</source>
        <extracomment>The sample size; the result says whether it is per group, pairs or in all.</extracomment>
        <translation>&amp;Объём выборки n</translation>
    </message>
    <message>
        <source>&amp;Groups k</source>
        <translation>&amp;Группы k</translation>
    </message>
    <message>
        <source>Degrees o&amp;f freedom</source>
        <extracomment>The degrees of freedom of a chi-square test.</extracomment>
        <translation>Степени с&amp;вободы</translation>
    </message>
    <message>
        <source>P&amp;redictors u</source>
        <translation>П&amp;редикторы u</translation>
    </message>
    <message>
        <source>Rati&amp;o n2 / n1</source>
        <extracomment>The size of the second group over the first.</extracomment>
        <translation>Отно&amp;шение n2 / n1</translation>
    </message>
    <message>
        <source>d from means and standard deviations</source>
        <translation>d по средним и стандартным отклонениям</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Группа 1</translation>
    </message>
    <message>
        <source>Group 2</source>
        <translation>Группа 2</translation>
    </message>
    <message>
        <source>&amp;Mean</source>
        <translation>Сре&amp;днее</translation>
    </message>
    <message>
        <source>&amp;SD</source>
        <extracomment>The standard deviation of a group.</extracomment>
        <translation>Ст. откло&amp;нение</translation>
    </message>
    <message>
        <source>S&amp;ize</source>
        <extracomment>The groups&apos; sizes; left empty, the groups are taken as equal.</extracomment>
        <translation>Чис&amp;ло</translation>
    </message>
    <message>
        <source>&amp;Use as d</source>
        <extracomment>Computes d from the means and SDs and puts it into the effect size box.</extracomment>
        <translation>&amp;Использовать как d</translation>
    </message>
    <message>
        <source>d = (mean 1 − mean 2) / pooled SD, into the effect size</source>
        <translation>d = (среднее 1 − среднее 2) / объединённое SD, в размер эффекта</translation>
    </message>
    <message>
        <source>&amp;Compute</source>
        <translation>Рассчит&amp;ать</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Power and sample size</source>
        <translation>Мощность и объём выборки</translation>
    </message>
    <message>
        <source>Power curve</source>
        <translation>Кривая мощности</translation>
    </message>
    <message>
        <source>Save the curve as CS&amp;V...</source>
        <translation>Сохранить кривую как CS&amp;V...</translation>
    </message>
    <message>
        <source>Can&apos;t write the curve</source>
        <translation>Не удаётся записать кривую</translation>
    </message>
    <message>
        <source>Densities, α and β</source>
        <translation>Плотности, α и β</translation>
    </message>
    <message>
        <source>Power against n</source>
        <translation>Мощность от n</translation>
    </message>
    <message>
        <source>Power against the effect</source>
        <translation>Мощность от эффекта</translation>
    </message>
    <message>
        <source>The picture: both densities with α and β, or the power curve</source>
        <extracomment>The choice of the picture under the answer.</extracomment>
        <translation>Рисунок: обе плотности с α и β или кривая мощности</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <extracomment>A refusal: %1 the part, %2 what it takes, %3 the text as typed.</extracomment>
        <translation>%1 должно быть: %2, а не «%3»</translation>
    </message>
    <message>
        <source>%1 is required: %2</source>
        <translation>нужно указать %1: %2</translation>
    </message>
    <message>
        <source>the number of groups k, a whole number from 2</source>
        <translation>число групп k, целое от 2</translation>
    </message>
    <message>
        <source>the test&apos;s degrees of freedom, a whole number from 1</source>
        <translation>степени свободы критерия, целое от 1</translation>
    </message>
    <message>
        <source>the number of predictors u, a whole number from 1</source>
        <translation>число предикторов u, целое от 1</translation>
    </message>
    <message>
        <source>n2 / n1, a number from 0.001 to 1000</source>
        <translation>n2 / n1, число от 0.001 до 1000</translation>
    </message>
    <message>
        <source>%1 is not for the %2 design</source>
        <translation>%1 не подходит для плана %2</translation>
    </message>
    <message>
        <source>%1 is required for the %2 design: %3</source>
        <translation>для плана %2 нужно указать %1: %3</translation>
    </message>
    <message>
        <source>%1 must be %2 (up to 100000), not &apos;%3&apos;</source>
        <translation>%1 должно быть: %2 (до 100000), а не «%3»</translation>
    </message>
    <message>
        <source>%1 %2 is not for the %3 design: its test rejects in the upper tail only</source>
        <translation>%1 %2 не подходит для плана %3: его критерий отвергает только справа</translation>
    </message>
    <message>
        <source>%1 must be %2, the effect size %3, not &apos;%4&apos;</source>
        <translation>%1 должно быть: %2, размер эффекта %3, а не «%4»</translation>
    </message>
    <message>
        <source>a number (its sign is the side of the effect)</source>
        <translation>число (его знак — сторона эффекта)</translation>
    </message>
    <message>
        <source>a number from 0 up</source>
        <translation>число от 0</translation>
    </message>
    <message>
        <source>the level of the test, from 0 to 1</source>
        <translation>уровень критерия, от 0 до 1</translation>
    </message>
    <message>
        <source>%1 must be a level between 0 and 1, not &apos;%2&apos;</source>
        <translation>%1 должно быть уровнем от 0 до 1, а не «%2»</translation>
    </message>
    <message>
        <source>the power, between 0 and 1</source>
        <translation>мощность, от 0 до 1</translation>
    </message>
    <message>
        <source>%1 must be a power between 0 and 1, not &apos;%2&apos;</source>
        <translation>%1 должно быть мощностью от 0 до 1, а не «%2»</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 (%3) to 1000000000, not &apos;%4&apos;</source>
        <extracomment>%2 the smallest n, %3 what n counts (per group, pairs, in all, subjects).</extracomment>
        <translation>%1 должно быть целым от %2 (%3) до 1000000000, а не «%4»</translation>
    </message>
    <message>
        <source>subjects</source>
        <translation>наблюдений</translation>
    </message>
    <message>
        <source>%1 is required, unless %2 and %3 are both given to find the smallest detectable effect</source>
        <translation>нужно указать %1, если не заданы оба %2 и %3 для поиска наименьшего обнаружимого эффекта</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4 are all given: leave out the one to find</source>
        <translation>заданы все четыре: %1, %2, %3 и %4; оставьте пустым искомое</translation>
    </message>
    <message>
        <source>give %1 to find the power, or %2 to find the sample size</source>
        <translation>укажите %1, чтобы найти мощность, или %2, чтобы найти объём выборки</translation>
    </message>
    <message>
        <source>above 0</source>
        <translation>больше 0</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>a whole number from 1 (both empty: equal groups)</source>
        <translation>целое от 1 (оба пусты: равные группы)</translation>
    </message>
    <message>
        <source>such that n1 + n2 is at least 3</source>
        <translation>таким, чтобы n1 + n2 было не меньше 3</translation>
    </message>
    <message>
        <source>d is beyond the range of numbers</source>
        <translation>d выходит за пределы чисел</translation>
    </message>
    <message>
        <source>an effect of 0 has power alpha = %1 at every n: no n reaches power %2</source>
        <translation>при эффекте 0 мощность равна α = %1 при любом n: ни одно n не даёт мощность %2</translation>
    </message>
    <message>
        <source>the effect %1 = %2 lies on the side the upper tail does not reject: its power stays below alpha at every n</source>
        <translation>эффект %1 = %2 лежит на стороне, где правосторонний критерий не отвергает: его мощность ниже α при любом n</translation>
    </message>
    <message>
        <source>the effect %1 = %2 lies on the side the lower tail does not reject: its power stays below alpha at every n</source>
        <translation>эффект %1 = %2 лежит на стороне, где левосторонний критерий не отвергает: его мощность ниже α при любом n</translation>
    </message>
    <message>
        <source>no n up to %1 reaches power %2 with %3 = %4: the effect is too small</source>
        <translation>ни одно n до %1 не даёт мощность %2 при %3 = %4: эффект слишком мал</translation>
    </message>
    <message>
        <source>power %1 is not above alpha = %2, which an effect of 0 already has</source>
        <translation>мощность %1 не выше α = %2, которую уже даёт эффект 0</translation>
    </message>
    <message>
        <source>no effect reaches power %1 at this n</source>
        <translation>ни один эффект не даёт мощность %1 при этом n</translation>
    </message>
    <message>
        <source>no alpha below 1 reaches power %1 at this n and effect</source>
        <translation>ни одно α меньше 1 не даёт мощность %1 при этих n и эффекте</translation>
    </message>
    <message>
        <source>unforeseen question</source>
        <translation>непредвиденный вопрос</translation>
    </message>
</context>
<context>
    <name>Request</name>
    <message>
        <source>or</source>
        <extracomment>Joins the last two names of a list: &quot;student, chi-square, fisher or normal&quot;.</extracomment>
        <translation>или</translation>
    </message>
    <message>
        <source>a number from %1 to %2, or inf</source>
        <translation>числом от %1 до %2 или inf</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>числом от %1 до %2</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <translation>%1 должно быть одним из: %2, а не «%3»</translation>
    </message>
    <message>
        <source>%1 %2 is not one of the %3 test&apos;s: %4</source>
        <extracomment>%1 is the part&apos;s name (tail), %2 the tail as typed, %3 the test&apos;s name and %4 its tails: &quot;tail two-sided is not one of the fisher test&apos;s: lower or upper&quot;.</extracomment>
        <translation>%1 %2 не входит в хвосты критерия %3: %4</translation>
    </message>
    <message>
        <source>%1 must be two-sided (or both), lower or upper, not &apos;%2&apos;</source>
        <extracomment>The tails&apos; names stay as they are typed.</extracomment>
        <translation>%1 должно быть two-sided (или both), lower или upper, а не «%2»</translation>
    </message>
    <message>
        <source>%1 must be default, search or exact, not &apos;%2&apos;</source>
        <extracomment>The methods&apos; names stay as they are typed.</extracomment>
        <translation>%1 должно быть default, search или exact, а не «%2»</translation>
    </message>
    <message>
        <source>%1 is not for the %2 test, which has no noncentral form</source>
        <translation>%1 не относится к критерию %2: у него нет нецентральной формы</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1 должно быть числом от %2 до %3, а не «%4»</translation>
    </message>
    <message>
        <source>%1 needs finite degrees of freedom: the noncentral %2 has no limit at inf</source>
        <translation>%1 требует конечных степеней свободы: у нецентрального %2 нет предела при inf</translation>
    </message>
    <message>
        <source>%1 is required: %2</source>
        <translation>%1 не задано: %2</translation>
    </message>
    <message>
        <source>%1 is empty: %2</source>
        <translation>%1 пусто: %2</translation>
    </message>
    <message>
        <source>%1 must be a decimal number with a full stop (0.95 or 1e-5), not &apos;%2&apos;</source>
        <translation>%1 должно быть десятичным числом с точкой (0.95 или 1e-5), а не «%2»</translation>
    </message>
    <message>
        <source>%1 must be a decimal number with a full stop (2.3, 1e-5 or inf), not &apos;%2&apos;</source>
        <translation>%1 должно быть десятичным числом с точкой (2.3, 1e-5 или inf), а не «%2»</translation>
    </message>
    <message>
        <source>%1 is out of range: &apos;%2&apos; lies beyond the largest number (about 1.8e308)</source>
        <translation>%1 вне диапазона: «%2» больше наибольшего числа (около 1.8e308)</translation>
    </message>
    <message>
        <source>%1 must be a level from 0 to 1, not &apos;%2&apos;</source>
        <translation>%1 должно быть уровнем значимости от 0 до 1, а не «%2»</translation>
    </message>
    <message>
        <source>%1 must be a probability from 0 to 1, not &apos;%2&apos;</source>
        <translation>%1 должно быть вероятностью от 0 до 1, а не «%2»</translation>
    </message>
    <message>
        <source>a probability from 0 to 1 (or %1, the level of a test)</source>
        <extracomment>What a missing p is for; %1 is the name of the other part (alpha).</extracomment>
        <translation>вероятность от 0 до 1 (или %1, уровень значимости критерия)</translation>
    </message>
    <message>
        <source>%1 and %2 are two ways to say one area: give one of them</source>
        <translation>%1 и %2 — два способа задать одну площадь: задайте что-то одно</translation>
    </message>
    <message>
        <source>the level of the test, from 0 to 1</source>
        <translation>уровень значимости критерия, от 0 до 1</translation>
    </message>
    <message>
        <source>%1 is not for the %2 test, which takes %3 alone</source>
        <translation>%1 не относится к критерию %2: у него только %3</translation>
    </message>
    <message>
        <source>%1 is not for the %2 test, which takes no degrees of freedom</source>
        <translation>%1 не относится к критерию %2: у него нет степеней свободы</translation>
    </message>
    <message>
        <source>%1 of the %2 test must be %3</source>
        <translation>%1 критерия %2 должно быть %3</translation>
    </message>
    <message>
        <source>%1 must be %2</source>
        <translation>%1 должно быть %2</translation>
    </message>
    <message>
        <source>the statistic whose probability is wanted</source>
        <translation>статистика, вероятность которой нужна</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>X2</source>
        <translation>критерий хи-квадрат</translation>
    </message>
    <message>
        <source>Fisher</source>
        <translation>F-критерий Фишера</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>t-критерий Стьюдента</translation>
    </message>
    <message>
        <source>Unforeseen error</source>
        <translation>Непредвиденная ошибка</translation>
    </message>
    <message>
        <source>The function is %1 criterion</source>
        <extracomment>The first line of the result; %1 is the test&apos;s name, as &quot;Student&quot;.</extracomment>
        <translation>Функция: %1</translation>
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
        <translation>Точное критическое значение = %1</translation>
    </message>
    <message>
        <source>The criterion value = %1</source>
        <translation>Критическое значение = %1</translation>
    </message>
    <message>
        <source>two-sided</source>
        <translation>двусторонний</translation>
    </message>
    <message>
        <source>lower tail</source>
        <translation>левосторонний</translation>
    </message>
    <message>
        <source>upper tail</source>
        <translation>правосторонний</translation>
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
        <translation>z-критерий</translation>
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
        <translation>R: %1; электронная таблица: %2; Python: %3</translation>
    </message>
    <message>
        <source>P = %1 between %2 and %3 (two-sided α = %4)</source>
        <extracomment>What a two-sided critical value means: %1 is P, %2 and %3 the values, %4 alpha.</extracomment>
        <translation>P = %1 между %2 и %3 (двусторонний, α = %4)</translation>
    </message>
    <message>
        <source>P = %1 below %2 (upper-tail α = %3)</source>
        <extracomment>P below the value %2; %3 is alpha, the area above it.</extracomment>
        <translation>P = %1 ниже %2 (правосторонний, α = %3)</translation>
    </message>
    <message>
        <source>P = %1 below %2 (lower-tail α = %3)</source>
        <extracomment>P below the value %2, itself the level %3 of a lower-tail test.</extracomment>
        <translation>P = %1 ниже %2 (левосторонний, α = %3)</translation>
    </message>
    <message>
        <source>P = %1 above %2 (upper-tail α = %3)</source>
        <extracomment>P above the value %2, itself the level %3 of an upper-tail test.</extracomment>
        <translation>P = %1 выше %2 (правосторонний, α = %3)</translation>
    </message>
    <message>
        <source>P = %1 above %2 (lower-tail α = %3)</source>
        <extracomment>P above the value %2; %3 is alpha, the area below it.</extracomment>
        <translation>P = %1 выше %2 (левосторонний, α = %3)</translation>
    </message>
    <message>
        <source>P = %1 between %2 and %3; %4</source>
        <extracomment>The P of a statistic between -x and x (%2 and %3), then its p-value (%4).</extracomment>
        <translation>P = %1 между %2 и %3; %4</translation>
    </message>
    <message>
        <source>P = %1 below %2; %3</source>
        <extracomment>The P of a statistic below x (%2), then its p-value (%3).</extracomment>
        <translation>P = %1 ниже %2; %3</translation>
    </message>
    <message>
        <source>P = %1 above %2; %3</source>
        <extracomment>The P of a statistic above x (%2), then its p-value (%3).</extracomment>
        <translation>P = %1 выше %2; %3</translation>
    </message>
    <message>
        <source>For a test at level %1, type P = %2 or use α</source>
        <extracomment>Under a value whose P looks like a level typed as P: %1 is that level, %2 the P of the same test (1 - %1).</extracomment>
        <translation>Для критерия с уровнем значимости %1 введите P = %2 или выберите α</translation>
    </message>
</context>
<context>
    <name>TableGenerator</name>
    <message>
        <source>The table is too large: %1 cells, at most %2 can be computed. Please shorten the lists.</source>
        <translation>Таблица слишком велика: %1 ячеек, можно вычислить не более %2. Сократите списки.</translation>
    </message>
    <message>
        <source>There is not enough memory for a table of this size. Please shorten the lists.</source>
        <translation>Для таблицы такого размера не хватает памяти. Сократите списки.</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>стандартный вывод</translation>
    </message>
    <message>
        <source>Can&apos;t write the table to %1: %2</source>
        <extracomment>%1 is the file&apos;s name in quotes, %2 what the system said.</extracomment>
        <translation>Не удалось записать таблицу в %1: %2</translation>
    </message>
    <message>
        <source>Parameter is empty</source>
        <translation>Параметр не задан</translation>
    </message>
    <message>
        <source>Can&apos;t start the table computation: %1</source>
        <extracomment>%1 is what the system said.</extracomment>
        <translation>Не удалось начать вычисление таблицы: %1</translation>
    </message>
    <message>
        <source>HTML Files</source>
        <translation>Файлы HTML</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Table generator</source>
        <translation>Генератор таблиц</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>HTML5 Pages, printable</source>
        <translation>Страницы HTML5 для печати</translation>
    </message>
    <message>
        <source>LaTeX Documents</source>
        <translation>Документы LaTeX</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>Файлы CSV</translation>
    </message>
    <message>
        <source>Markdown Files</source>
        <translation>Файлы Markdown</translation>
    </message>
    <message>
        <source>Classic page</source>
        <translation>Классическая страница</translation>
    </message>
    <message>
        <source>Textbook (published lists, exact values)</source>
        <translation>Как в учебнике (точные значения)</translation>
    </message>
    <message>
        <source>The table is written to
%1
but no program could be started to show it.</source>
        <extracomment>%1 is the page&apos;s full path, on a line of its own.</extracomment>
        <translation>Таблица записана в
%1
но не удалось запустить программу, чтобы показать её.</translation>
    </message>
    <message>
        <source>the item is empty</source>
        <translation>элемент пуст</translation>
    </message>
    <message>
        <source>%1 is not allowed in this table</source>
        <extracomment>%1 is the item as typed (&quot;inf&quot;).</extracomment>
        <translation>%1 недопустимо в этой таблице</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <extracomment>%1 is the item as typed.</extracomment>
        <translation>%1 не является числом</translation>
    </message>
    <message>
        <source>%1 is not between %2 and %3</source>
        <extracomment>%1 is the item as typed, %2 and %3 the ends of the range.</extracomment>
        <translation>%1 не лежит между %2 и %3</translation>
    </message>
    <message>
        <source>&amp;Degrees of freedom (splited by semicolons)</source>
        <translation>&amp;Степени свободы (через точку с запятой)</translation>
    </message>
    <message>
        <source>&amp;Output file</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Обзор...</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>Ви&amp;д</translation>
    </message>
    <message>
        <source>&amp;Numerator degrees of freedom (textbook Fisher)</source>
        <translation>Степени свободы &amp;числителя (F-критерий, как в учебнике)</translation>
    </message>
    <message>
        <source>&amp;Probabilities P (splited by semicolons)</source>
        <translation>&amp;Вероятности P (через точку с запятой)</translation>
    </message>
    <message>
        <source>&amp;Upper-tail areas (splited by semicolons)</source>
        <translation>П&amp;равосторонние площади α (через точку с запятой)</translation>
    </message>
    <message>
        <source>Φ(z), the area below z</source>
        <translation>Φ(z), площадь левее z</translation>
    </message>
    <message>
        <source>critical values for upper-tail areas</source>
        <translation>критические значения для правосторонних площадей α</translation>
    </message>
    <message>
        <source>critical values, P between −x and x</source>
        <translation>критические значения, P между −x и x (двусторонний)</translation>
    </message>
    <message>
        <source>critical values, P below x (lower tail)</source>
        <translation>критические значения, P левее x (левосторонний)</translation>
    </message>
    <message>
        <source>critical values, P above x (upper tail)</source>
        <translation>критические значения, P правее x (правосторонний)</translation>
    </message>
    <message>
        <source>Table of %1:
%2</source>
        <extracomment>What OK writes: %1 is the test as the main window&apos;s list names it, %2 the values and the area they are for, on a line of its own.</extracomment>
        <translation>Таблица: %1
%2</translation>
    </message>
    <message>
        <source>Error in %1 value: %2, %3</source>
        <extracomment>%1 is the position of the first wrong item in the list, counted from 1, %2 the list&apos;s name (areas, probabilities...), %3 what is wrong with the item.</extracomment>
        <translation>Ошибка в значении № %1: %2, %3</translation>
    </message>
    <message>
        <source>degrees of freedom</source>
        <translation>степени свободы</translation>
    </message>
    <message>
        <source>areas</source>
        <translation>площади</translation>
    </message>
    <message>
        <source>probabilities</source>
        <translation>вероятности</translation>
    </message>
    <message>
        <source>numerator degrees of freedom</source>
        <translation>степени свободы числителя</translation>
    </message>
</context>
</TS>
