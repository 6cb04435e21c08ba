<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Can&apos;t create Link Window!</source>
        <translation>无法创建链接窗口！</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Zavrilon v.1.0</source>
        <translation>Zavrilon 1.0 版</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>请输入整数。</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>请输入 %1 到 %2 之间的整数。</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.
(The decimal separator is the full stop, as in 0.95.)</source>
        <extracomment>The decimal separator is always the full stop, in every language.</extracomment>
        <translation>请输入 %1 到 %2 之间的数。
（小数点用英文句点，如 0.95。）</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Please enter a number.
(The decimal separator is the full stop, as in 0.95.)</source>
        <translation>请输入一个数。
（小数点用英文句点，如 0.95。）</translation>
    </message>
    <message>
        <source>Invalid value.</source>
        <translation>无效的值。</translation>
    </message>
    <message>
        <source>Picture size in pixels:</source>
        <translation>图片大小（像素）：</translation>
    </message>
</context>
<context>
    <name>MainDialog</name>
    <message>
        <source>&amp;Numerical search</source>
        <extracomment>The window menu&apos;s switch from the exact values to the program&apos;s own numerical search, which integrates the density step by step.</extracomment>
        <translation>数值搜索(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>Enter value in Probability editbox and click Calc button</source>
        <extracomment>&quot;Calc&quot; is the word on the button with the density picture: name it by its translation (&quot;C&amp;alc&quot;). Translations may show that 0.95 and 0,95 are both read.</extracomment>
        <translation>在“概率”框中输入数值（如 0.95），然后点击“计算”按钮</translation>
    </message>
    <message>
        <source>Can&apos;t create Plot browsing window!</source>
        <translation>无法创建图形窗口！</translation>
    </message>
    <message>
        <source>t (Student)</source>
        <translation>t（学生氏）</translation>
    </message>
    <message>
        <source>X-square</source>
        <extracomment>The chi-square test in the list of tests.</extracomment>
        <translation>卡方</translation>
    </message>
    <message>
        <source>Fisher</source>
        <translation>F（费希尔）</translation>
    </message>
    <message>
        <source>Degrees of freedom</source>
        <translation>自由度</translation>
    </message>
    <message>
        <source>Draw the density</source>
        <translation>绘制密度曲线</translation>
    </message>
    <message>
        <source>Calculate the critical value</source>
        <translation>计算临界值</translation>
    </message>
    <message>
        <source>Make a table</source>
        <translation>生成表格</translation>
    </message>
    <message>
        <source>Copy &amp;value</source>
        <translation>复制数值(&amp;V)</translation>
    </message>
    <message>
        <source>both</source>
        <extracomment>The tail choice: P between -x and x.</extracomment>
        <translation>双侧</translation>
    </message>
    <message>
        <source>lower</source>
        <extracomment>The tail choice: P below x.</extracomment>
        <translation>左侧</translation>
    </message>
    <message>
        <source>upper</source>
        <extracomment>The tail choice: P above x, the level of a test.</extracomment>
        <translation>右侧</translation>
    </message>
    <message>
        <source>&amp;Tail</source>
        <extracomment>Which area P is: both tails, the lower or the upper; T is its key.</extracomment>
        <translation>检验方向(&amp;T)</translation>
    </message>
    <message>
        <source>Statistic &amp;x</source>
        <extracomment>The box of a test statistic x whose probability is wanted; x is its key.</extracomment>
        <translation>统计量 x(&amp;X)</translation>
    </message>
    <message>
        <source>The probability P of the statistic x for this test, its degrees of freedom and tail</source>
        <translation>此检验在其自由度和检验方向下统计量 x 的概率 P</translation>
    </message>
    <message>
        <source>z (normal)</source>
        <extracomment>The normal distribution in the list of tests; z is its usual symbol.</extracomment>
        <translation>z（正态）</translation>
    </message>
    <message>
        <source>&amp;Criterion</source>
        <translation>检验(&amp;C)</translation>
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
        <translation>绘图(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Probability</source>
        <translation>概率(&amp;P)</translation>
    </message>
    <message>
        <source>P &amp;of x</source>
        <extracomment>The button that gives the probability P of the statistic x; o is its key.</extracomment>
        <translation>x 的 P(&amp;O)</translation>
    </message>
    <message>
        <source>C&amp;alc</source>
        <extracomment>The word on the picture of the density with its area filled; short (a few letters), with its key. The hint text names this button by it.</extracomment>
        <translation>计算(&amp;A)</translation>
    </message>
    <message>
        <source>Ta&amp;ble</source>
        <extracomment>The word on the picture of a table grid; short (a few letters), with its key.</extracomment>
        <translation>表格(&amp;B)</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>关闭(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>P (area) or α (level): the area of the tail, or the level of the test in it</source>
        <extracomment>The choice beside the probability: what the number there is.</extracomment>
        <translation>P（面积）或 α（显著性水平）：该侧的面积，或该侧检验的显著性水平</translation>
    </message>
    <message>
        <source>Statistic x is empty: type the statistic whose probability you want, for example 2.3.</source>
        <translation>统计量 x 为空：请输入要求其概率的统计量，例如 2.3。</translation>
    </message>
    <message>
        <source>&amp;Power and sample size...</source>
        <extracomment>The window menu&apos;s item that opens the power and sample size window.</extracomment>
        <translation>功效与样本量(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Noncentrality</source>
        <extracomment>The noncentrality (delta of the t, lambda of chi-square and F) of the test&apos;s noncentral form; empty or 0 is the central test. N is its key.</extracomment>
        <translation>非中心参数(&amp;N)</translation>
    </message>
    <message>
        <source>Po&amp;wer...</source>
        <extracomment>Opens the power and sample size window; w is its key.</extracomment>
        <translation>功效(&amp;W)...</translation>
    </message>
    <message>
        <source>Level α is empty: type the level of the test, for example 0.05.</source>
        <translation>显著性水平 α 为空：请输入检验的显著性水平，例如 0.05。</translation>
    </message>
    <message>
        <source>Probability P is empty: type the probability whose critical value you want, for example 0.95.</source>
        <translation>概率 P 为空：请输入要求其临界值的概率，例如 0.95。</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>X2</source>
        <translation>卡方</translation>
    </message>
    <message>
        <source>chi-square</source>
        <translation>卡方</translation>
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
        <translation>左键单击将 x 范围扩大 1，右键单击将其缩小</translation>
    </message>
    <message>
        <source>Left click raises the top of the density axis by 0.2, right click lowers it</source>
        <translation>左键单击将密度轴上限提高 0.2，右键单击将其降低</translation>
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
        <translation>无密度：参数无效</translation>
    </message>
    <message>
        <source> (left of the drawn range)</source>
        <translation>（在绘制范围左侧）</translation>
    </message>
    <message>
        <source> (right of the drawn range)</source>
        <translation>（在绘制范围右侧）</translation>
    </message>
    <message>
        <source>%1 density</source>
        <extracomment>What the plot shows, for screen readers; %1 is the test&apos;s name.</extracomment>
        <translation>%1分布密度</translation>
    </message>
    <message>
        <source>, f1 = %1, f2 = %2</source>
        <translation>，f1 = %1，f2 = %2</translation>
    </message>
    <message>
        <source>, f = %1</source>
        <translation>，f = %1</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>复制图片(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save picture...</source>
        <translation>保存图片(&amp;S)...</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>PNG 图片</translation>
    </message>
    <message>
        <source>SVG picture</source>
        <translation>SVG 图片</translation>
    </message>
    <message>
        <source>Can&apos;t write the picture</source>
        <translation>无法写入图片</translation>
    </message>
    <message>
        <source>Density plot</source>
        <translation>密度图</translation>
    </message>
    <message>
        <source>1/2 Normal</source>
        <translation>z</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>正态</translation>
    </message>
    <message>
        <source>No critical value: the search gave %1</source>
        <translation>无临界值：搜索得到 %1</translation>
    </message>
    <message>
        <source>P = %1 between %2 and %3</source>
        <extracomment>The shaded central area; %1 is P, %2 and %3 the critical values.</extracomment>
        <translation>%2 与 %3 之间 P = %1</translation>
    </message>
    <message>
        <source>P = %1 below %2</source>
        <translation>%2 以下 P = %1</translation>
    </message>
    <message>
        <source>P = %1 above %2</source>
        <translation>%2 以上 P = %1</translation>
    </message>
    <message>
        <source>Cut at the top: the density is infinite at 0</source>
        <translation>顶部截断：密度在 0 处为无穷大</translation>
    </message>
    <message>
        <source>α = %1 in both tails</source>
        <extracomment>The two tails a two-sided P leaves; %1 is 1 - P.</extracomment>
        <translation>两尾共 α = %1</translation>
    </message>
    <message>
        <source>; x from %1 to %2, density from 0 to %3</source>
        <translation>；x 从 %1 到 %2，密度从 0 到 %3</translation>
    </message>
    <message>
        <source>; shaded (%1): %2</source>
        <extracomment>What the plot shades, for screen readers; %1 is the tail, %2 the area&apos;s label.</extracomment>
        <translation>；阴影（%1）：%2</translation>
    </message>
    <message>
        <source>, the area beyond %1</source>
        <extracomment>Where the p-value&apos;s area lies; %1 is the statistic, with a plus-minus sign if two-sided.</extracomment>
        <translation>，%1 以外的面积</translation>
    </message>
</context>
<context>
    <name>Power</name>
    <message>
        <source>H0, no effect: %1</source>
        <extracomment>The power picture&apos;s legend: the density without the effect; %1 is &quot;t(126)&quot; or the like.</extracomment>
        <translation>H0，无效应：%1</translation>
    </message>
    <message>
        <source>H1, %1 = %2: %3, %4 = %5</source>
        <extracomment>The density with the effect; %1 the effect&apos;s symbol, %2 its size, %3 &quot;t(126)&quot;, %4 the noncentrality&apos;s symbol and %5 its value.</extracomment>
        <translation>H1，%1 = %2：%3，%4 = %5</translation>
    </message>
    <message>
        <source>α = %1: rejects with no effect</source>
        <extracomment>The area alpha; %1 is the level.</extracomment>
        <translation>α = %1：无效应时拒绝</translation>
    </message>
    <message>
        <source>β = %1: misses the effect; power %2</source>
        <extracomment>The area beta; %1 is 1 - power, %2 the power.</extracomment>
        <translation>β = %1：漏检效应；功效 %2</translation>
    </message>
    <message>
        <source>Power: %1</source>
        <extracomment>The power picture&apos;s title; %1 is the design&apos;s test, as &quot;two-sample t test&quot;.</extracomment>
        <translation>功效：%1</translation>
    </message>
    <message>
        <source>beyond ±%1</source>
        <translation>在 ±%1 之外</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation>在 %1 与 %2 之间</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>高于 %1</translation>
    </message>
    <message>
        <source>below %1</source>
        <translation>低于 %1</translation>
    </message>
    <message>
        <source>%1, %2: %3 and %4; x from %5 to %6, density from 0 to %7; shaded: %8, %9</source>
        <extracomment>The power picture for screen readers; %1 the title, %2 the tail and n, %3 and %4 the densities, %5 to %7 the range, %8 alpha and its side, %9 beta and its side.</extracomment>
        <translation>%1，%2：%3 和 %4；x 从 %5 到 %6，密度从 0 到 %7；阴影：%8，%9</translation>
    </message>
    <message>
        <source>α = %1 under H0 %2</source>
        <translation>α = %1，H0 下%2</translation>
    </message>
    <message>
        <source>β = %1 under H1 %2 (power %3)</source>
        <translation>β = %1，H1 下%2（功效 %3）</translation>
    </message>
    <message>
        <source>the effect %1</source>
        <translation>效应量 %1</translation>
    </message>
    <message>
        <source>Power against %2: %1</source>
        <extracomment>The power curve&apos;s title; %1 the design&apos;s test, %2 what the curve runs against.</extracomment>
        <translation>功效随 %2 变化：%1</translation>
    </message>
    <message>
        <source>%1: power %2</source>
        <extracomment>The answer&apos;s point on the power curve; %1 is &quot;n = 64&quot; or &quot;d = 0.5&quot;, %2 the power.</extracomment>
        <translation>%1：功效 %2</translation>
    </message>
    <message>
        <source>No power curve: the question has no answer</source>
        <translation>无功效曲线：该问题无解</translation>
    </message>
    <message>
        <source>%1, %2: power %3 at %4 to %5 at %6; marked: %7</source>
        <extracomment>The power curve for screen readers; %1 the title, %2 what is held, %3 to %6 the ends, %7 the answer&apos;s point.</extracomment>
        <translation>%1，%2：功效在 %4 处为 %3，在 %6 处为 %5；标记：%7</translation>
    </message>
    <message>
        <source>pairs</source>
        <translation>对</translation>
    </message>
    <message>
        <source>per group</source>
        <translation>每组</translation>
    </message>
    <message>
        <source>in all</source>
        <translation>总计</translation>
    </message>
</context>
<context>
    <name>PowerDialog</name>
    <message>
        <source>d = (mean1 - mean2) / SD, SD = sqrt(((n1 - 1) SD1^2 + (n2 - 1) SD2^2) / (n1 + n2 - 2)), the pooled standard deviation</source>
        <translation>d = (均值1 - 均值2) / SD, SD = sqrt(((n1 - 1) SD1^2 + (n2 - 1) SD2^2) / (n1 + n2 - 2)), 合并标准差</translation>
    </message>
    <message>
        <source>one-sample t test</source>
        <translation>单样本 t 检验</translation>
    </message>
    <message>
        <source>d = (mean - mu0) / SD, mu0 the mean under the null hypothesis</source>
        <translation>d = (均值 - mu0) / SD, mu0 为原假设下的均值</translation>
    </message>
    <message>
        <source>paired t test</source>
        <translation>配对 t 检验</translation>
    </message>
    <message>
        <source>d = mean of the differences / SD of the differences</source>
        <translation>d = 差值的均值 / 差值的 SD</translation>
    </message>
    <message>
        <source>two-sample t test</source>
        <translation>两独立样本 t 检验</translation>
    </message>
    <message>
        <source>chi-square goodness-of-fit test</source>
        <translation>卡方拟合优度检验</translation>
    </message>
    <message>
        <source>w = sqrt(sum of (p1 - p0)^2 / p0 over the cells), p0 the null proportions</source>
        <translation>w = sqrt(各单元格 (p1 - p0)^2 / p0 之和), p0 为原假设下的比例</translation>
    </message>
    <message>
        <source>chi-square test of a contingency table</source>
        <translation>列联表卡方检验</translation>
    </message>
    <message>
        <source>w = sqrt(sum of (p1 - p0)^2 / p0 over the cells), p0 the products of the margins; degrees of freedom (rows - 1) (columns - 1)</source>
        <translation>w = sqrt(各单元格 (p1 - p0)^2 / p0 之和), p0 为边缘比例之积; 自由度 (行数 - 1) (列数 - 1)</translation>
    </message>
    <message>
        <source>one-way ANOVA F test</source>
        <translation>单因素方差分析 F 检验</translation>
    </message>
    <message>
        <source>f = SD of the group means / SD within the groups, SD of the means = sqrt(sum of (mean_i - mean)^2 / k)</source>
        <translation>f = 组均值的 SD / 组内 SD, 组均值的 SD = sqrt((均值_i - 均值)^2 之和 / k)</translation>
    </message>
    <message>
        <source>multiple regression F test</source>
        <translation>多元回归 F 检验</translation>
    </message>
    <message>
        <source>f² = R² / (1 - R²)</source>
        <translation>f² = R² / (1 - R²)</translation>
    </message>
    <message>
        <source>z test of one proportion</source>
        <translation>单比例 z 检验</translation>
    </message>
    <message>
        <source>h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p0)), p0 the proportion under the null hypothesis</source>
        <translation>h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p0)), p0 为原假设下的比例</translation>
    </message>
    <message>
        <source>z test of two proportions</source>
        <translation>两比例 z 检验</translation>
    </message>
    <message>
        <source>h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p2))</source>
        <translation>h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p2))</translation>
    </message>
    <message>
        <source>n = %1 per group (%2 in all)</source>
        <translation>每组 n = %1 (共 %2)</translation>
    </message>
    <message>
        <source>n1 = %1 and n2 = %2 (%3 in all)</source>
        <translation>n1 = %1, n2 = %2 (共 %3)</translation>
    </message>
    <message>
        <source>n = %1 per group (%2 in all, %3 groups)</source>
        <translation>每组 n = %1 (共 %2, %3 组)</translation>
    </message>
    <message>
        <source>n = %1 pairs</source>
        <translation>n = %1 对</translation>
    </message>
    <message>
        <source>N = %1 in all</source>
        <translation>N = %1 (总计)</translation>
    </message>
    <message>
        <source>upper tail</source>
        <translation>右侧</translation>
    </message>
    <message>
        <source>two-sided</source>
        <translation>双侧</translation>
    </message>
    <message>
        <source>lower tail</source>
        <translation>左侧</translation>
    </message>
    <message>
        <source>%1, critical value %2, noncentrality %3 = %4</source>
        <translation>%1, 临界值 %2, 非中心参数 %3 = %4</translation>
    </message>
    <message>
        <source>Power = %1 with %2 and %3</source>
        <translation>功效 = %1 (%2, %3)</translation>
    </message>
    <message>
        <source>%1: the smallest that reaches power %2 with %3; its power is %4</source>
        <translation>%1: 在 %3 下达到功效 %2 的最小样本量; 其功效为 %4</translation>
    </message>
    <message>
        <source>The smallest effect that reaches power %1 with %2: %3</source>
        <translation>在 %2 下达到功效 %1 的最小效应: %3</translation>
    </message>
    <message>
        <source>α = %1: the level at which %2 and %3 reach power %4</source>
        <translation>α = %1: %2 与 %3 达到功效 %4 的水平</translation>
    </message>
    <message>
        <source>The test: %1</source>
        <translation>检验: %1</translation>
    </message>
    <message>
        <source>Effect size %1: small %2, medium %3, large %4; %5</source>
        <translation>效应量 %1: 小 %2, 中 %3, 大 %4; %5</translation>
    </message>
    <message>
        <source>pooled SD = %1, d = %2</source>
        <extracomment>The converter&apos;s answer: %1 the pooled standard deviation, %2 the effect size d.</extracomment>
        <translation>合并标准差 = %1, d = %2</translation>
    </message>
    <message>
        <source>&amp;Design</source>
        <translation>研究设计(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Tail</source>
        <extracomment>The tail in which the test rejects; T is its key.</extracomment>
        <translation>检验方向(&amp;T)</translation>
    </message>
    <message>
        <source>Le&amp;vel α</source>
        <extracomment>The level of the test, alpha; v is its key.</extracomment>
        <translation>显著性水平 α(&amp;V)</translation>
    </message>
    <message>
        <source>Po&amp;wer 1 − β</source>
        <extracomment>The power, the chance that the test rejects when the effect is there.</extracomment>
        <translation>检验功效 1 − β(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Effect size</source>
        <translation>效应量(&amp;E)</translation>
    </message>
    <message>
        <source>Sample si&amp;ze n</source>
        <extracomment>The sample size; the result says whether it is per group, pairs or in all.</extracomment>
        <translation>样本量 n(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Groups k</source>
        <translation>组数 k(&amp;G)</translation>
    </message>
    <message>
        <source>Degrees o&amp;f freedom</source>
        <extracomment>The degrees of freedom of a chi-square test.</extracomment>
        <translation>自由度(&amp;F)</translation>
    </message>
    <message>
        <source>P&amp;redictors u</source>
        <translation>预测变量数 u(&amp;R)</translation>
    </message>
    <message>
        <source>Rati&amp;o n2 / n1</source>
        <extracomment>The size of the second group over the first.</extracomment>
        <translation>比例 n2 / n1(&amp;O)</translation>
    </message>
    <message>
        <source>d from means and standard deviations</source>
        <translation>由均值和标准差求 d</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>第 1 组</translation>
    </message>
    <message>
        <source>Group 2</source>
        <translation>第 2 组</translation>
    </message>
    <message>
        <source>&amp;Mean</source>
        <translation>均值(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;SD</source>
        <extracomment>The standard deviation of a group.</extracomment>
        <translation>标准差(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;ize</source>
        <extracomment>The groups&apos; sizes; left empty, the groups are taken as equal.</extracomment>
        <translation>样本量(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Use as d</source>
        <extracomment>Computes d from the means and SDs and puts it into the effect size box.</extracomment>
        <translation>用作 d(&amp;U)</translation>
    </message>
    <message>
        <source>d = (mean 1 − mean 2) / pooled SD, into the effect size</source>
        <translation>d = (均值 1 − 均值 2) / 合并标准差, 填入效应量</translation>
    </message>
    <message>
        <source>&amp;Compute</source>
        <translation>计算(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>关闭(&amp;L)</translation>
    </message>
    <message>
        <source>Power and sample size</source>
        <translation>检验功效与样本量</translation>
    </message>
    <message>
        <source>Power curve</source>
        <translation>功效曲线</translation>
    </message>
    <message>
        <source>Save the curve as CS&amp;V...</source>
        <translation>将曲线另存为 CSV(&amp;V)...</translation>
    </message>
    <message>
        <source>Can&apos;t write the curve</source>
        <translation>无法写入曲线</translation>
    </message>
    <message>
        <source>Densities, α and β</source>
        <translation>密度, α 与 β</translation>
    </message>
    <message>
        <source>Power against n</source>
        <translation>功效与 n</translation>
    </message>
    <message>
        <source>Power against the effect</source>
        <translation>功效与效应量</translation>
    </message>
    <message>
        <source>The picture: both densities with α and β, or the power curve</source>
        <extracomment>The choice of the picture under the answer.</extracomment>
        <translation>图: 两条密度曲线及 α 与 β, 或功效曲线</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <extracomment>A refusal: %1 the part, %2 what it takes, %3 the text as typed.</extracomment>
        <translation>%1 须为%2, 而不是“%3”</translation>
    </message>
    <message>
        <source>%1 is required: %2</source>
        <translation>需要 %1: %2</translation>
    </message>
    <message>
        <source>the number of groups k, a whole number from 2</source>
        <translation>组数 k, 从 2 起的整数</translation>
    </message>
    <message>
        <source>the test&apos;s degrees of freedom, a whole number from 1</source>
        <translation>检验的自由度, 从 1 起的整数</translation>
    </message>
    <message>
        <source>the number of predictors u, a whole number from 1</source>
        <translation>预测变量数 u, 从 1 起的整数</translation>
    </message>
    <message>
        <source>n2 / n1, a number from 0.001 to 1000</source>
        <translation>n2 / n1, 0.001 到 1000 之间的数</translation>
    </message>
    <message>
        <source>%1 is not for the %2 design</source>
        <translation>%1 不适用于设计 %2</translation>
    </message>
    <message>
        <source>%1 is required for the %2 design: %3</source>
        <translation>设计 %2 需要 %1: %3</translation>
    </message>
    <message>
        <source>%1 must be %2 (up to 100000), not &apos;%3&apos;</source>
        <translation>%1 须为%2 (至多 100000), 而不是“%3”</translation>
    </message>
    <message>
        <source>%1 %2 is not for the %3 design: its test rejects in the upper tail only</source>
        <translation>%1 %2 不适用于设计 %3: 其检验只在右侧拒绝</translation>
    </message>
    <message>
        <source>%1 must be %2, the effect size %3, not &apos;%4&apos;</source>
        <translation>%1 须为%2, 即效应量 %3, 而不是“%4”</translation>
    </message>
    <message>
        <source>a number (its sign is the side of the effect)</source>
        <translation>一个数 (其符号为效应的方向)</translation>
    </message>
    <message>
        <source>a number from 0 up</source>
        <translation>不小于 0 的数</translation>
    </message>
    <message>
        <source>the level of the test, from 0 to 1</source>
        <translation>检验的水平, 0 到 1</translation>
    </message>
    <message>
        <source>%1 must be a level between 0 and 1, not &apos;%2&apos;</source>
        <translation>%1 须为 0 到 1 之间的水平, 而不是“%2”</translation>
    </message>
    <message>
        <source>the power, between 0 and 1</source>
        <translation>功效, 0 到 1 之间</translation>
    </message>
    <message>
        <source>%1 must be a power between 0 and 1, not &apos;%2&apos;</source>
        <translation>%1 须为 0 到 1 之间的功效, 而不是“%2”</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 (%3) to 1000000000, not &apos;%4&apos;</source>
        <extracomment>%2 the smallest n, %3 what n counts (per group, pairs, in all, subjects).</extracomment>
        <translation>%1 须为 %2 (%3) 到 1000000000 之间的整数, 而不是“%4”</translation>
    </message>
    <message>
        <source>subjects</source>
        <translation>受试者</translation>
    </message>
    <message>
        <source>%1 is required, unless %2 and %3 are both given to find the smallest detectable effect</source>
        <translation>需要 %1, 除非同时给出 %2 与 %3 以求最小可检测效应</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4 are all given: leave out the one to find</source>
        <translation>%1, %2, %3 与 %4 都已给出: 请留空要求的那一个</translation>
    </message>
    <message>
        <source>give %1 to find the power, or %2 to find the sample size</source>
        <translation>给出 %1 以求功效, 或给出 %2 以求样本量</translation>
    </message>
    <message>
        <source>above 0</source>
        <translation>大于 0</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>一个数</translation>
    </message>
    <message>
        <source>a whole number from 1 (both empty: equal groups)</source>
        <translation>从 1 起的整数 (两者都空: 各组相等)</translation>
    </message>
    <message>
        <source>such that n1 + n2 is at least 3</source>
        <translation>使 n1 + n2 至少为 3</translation>
    </message>
    <message>
        <source>d is beyond the range of numbers</source>
        <translation>d 超出数的范围</translation>
    </message>
    <message>
        <source>an effect of 0 has power alpha = %1 at every n: no n reaches power %2</source>
        <translation>效应为 0 时任何 n 的功效都是 α = %1: 没有 n 能达到功效 %2</translation>
    </message>
    <message>
        <source>the effect %1 = %2 lies on the side the upper tail does not reject: its power stays below alpha at every n</source>
        <translation>效应 %1 = %2 位于右侧检验不拒绝的一侧: 任何 n 下其功效都低于 α</translation>
    </message>
    <message>
        <source>the effect %1 = %2 lies on the side the lower tail does not reject: its power stays below alpha at every n</source>
        <translation>效应 %1 = %2 位于左侧检验不拒绝的一侧: 任何 n 下其功效都低于 α</translation>
    </message>
    <message>
        <source>no n up to %1 reaches power %2 with %3 = %4: the effect is too small</source>
        <translation>在 %3 = %4 下, 直到 %1 的任何 n 都达不到功效 %2: 效应太小</translation>
    </message>
    <message>
        <source>power %1 is not above alpha = %2, which an effect of 0 already has</source>
        <translation>功效 %1 不高于 α = %2, 而效应为 0 时已有此功效</translation>
    </message>
    <message>
        <source>no effect reaches power %1 at this n</source>
        <translation>在此 n 下没有效应能达到功效 %1</translation>
    </message>
    <message>
        <source>no alpha below 1 reaches power %1 at this n and effect</source>
        <translation>在此 n 与效应下, 小于 1 的 α 都达不到功效 %1</translation>
    </message>
    <message>
        <source>unforeseen question</source>
        <translation>意外的问题</translation>
    </message>
</context>
<context>
    <name>Request</name>
    <message>
        <source>or</source>
        <extracomment>Joins the last two names of a list: &quot;student, chi-square, fisher or normal&quot;.</extracomment>
        <translation>或</translation>
    </message>
    <message>
        <source>a number from %1 to %2, or inf</source>
        <translation>%1 到 %2 之间的数，或 inf</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>%1 到 %2 之间的数</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <translation>%1 必须是 %2，而不是“%3”</translation>
    </message>
    <message>
        <source>%1 %2 is not one of the %3 test&apos;s: %4</source>
        <extracomment>%1 is the part&apos;s name (tail), %2 the tail as typed, %3 the test&apos;s name and %4 its tails: &quot;tail two-sided is not one of the fisher test&apos;s: lower or upper&quot;.</extracomment>
        <translation>%1 %2 不是 %3 检验的尾部之一：%4</translation>
    </message>
    <message>
        <source>%1 must be two-sided (or both), lower or upper, not &apos;%2&apos;</source>
        <extracomment>The tails&apos; names stay as they are typed.</extracomment>
        <translation>%1 必须是 two-sided（或 both）、lower 或 upper，而不是“%2”</translation>
    </message>
    <message>
        <source>%1 must be default, search or exact, not &apos;%2&apos;</source>
        <extracomment>The methods&apos; names stay as they are typed.</extracomment>
        <translation>%1 必须是 default、search 或 exact，而不是“%2”</translation>
    </message>
    <message>
        <source>%1 is not for the %2 test, which has no noncentral form</source>
        <translation>%1 不适用于 %2 检验，它没有非中心形式</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1 必须是 %2 到 %3 之间的数，而不是“%4”</translation>
    </message>
    <message>
        <source>%1 needs finite degrees of freedom: the noncentral %2 has no limit at inf</source>
        <translation>%1 需要有限的自由度：非中心 %2 在 inf 处没有极限</translation>
    </message>
    <message>
        <source>%1 is required: %2</source>
        <translation>缺少 %1：%2</translation>
    </message>
    <message>
        <source>%1 is empty: %2</source>
        <translation>%1 为空：%2</translation>
    </message>
    <message>
        <source>%1 must be a decimal number with a full stop (0.95 or 1e-5), not &apos;%2&apos;</source>
        <translation>%1 必须是带小数点的十进制数（0.95 或 1e-5），而不是“%2”</translation>
    </message>
    <message>
        <source>%1 must be a decimal number with a full stop (2.3, 1e-5 or inf), not &apos;%2&apos;</source>
        <translation>%1 必须是带小数点的十进制数（2.3、1e-5 或 inf），而不是“%2”</translation>
    </message>
    <message>
        <source>%1 is out of range: &apos;%2&apos; lies beyond the largest number (about 1.8e308)</source>
        <translation>%1 超出范围：“%2”超过了最大的数（约 1.8e308）</translation>
    </message>
    <message>
        <source>%1 must be a level from 0 to 1, not &apos;%2&apos;</source>
        <translation>%1 必须是 0 到 1 之间的显著性水平，而不是“%2”</translation>
    </message>
    <message>
        <source>%1 must be a probability from 0 to 1, not &apos;%2&apos;</source>
        <translation>%1 必须是 0 到 1 之间的概率，而不是“%2”</translation>
    </message>
    <message>
        <source>a probability from 0 to 1 (or %1, the level of a test)</source>
        <extracomment>What a missing p is for; %1 is the name of the other part (alpha).</extracomment>
        <translation>0 到 1 之间的概率（或 %1，即检验的显著性水平）</translation>
    </message>
    <message>
        <source>%1 and %2 are two ways to say one area: give one of them</source>
        <translation>%1 和 %2 是同一面积的两种说法：请只给出一个</translation>
    </message>
    <message>
        <source>the level of the test, from 0 to 1</source>
        <translation>检验的显著性水平，0 到 1 之间</translation>
    </message>
    <message>
        <source>%1 is not for the %2 test, which takes %3 alone</source>
        <translation>%1 不适用于 %2 检验，它只有 %3</translation>
    </message>
    <message>
        <source>%1 is not for the %2 test, which takes no degrees of freedom</source>
        <translation>%1 不适用于 %2 检验，它没有自由度</translation>
    </message>
    <message>
        <source>%1 of the %2 test must be %3</source>
        <translation>%2 检验的 %1 必须是 %3</translation>
    </message>
    <message>
        <source>%1 must be %2</source>
        <translation>%1 必须是 %2</translation>
    </message>
    <message>
        <source>the statistic whose probability is wanted</source>
        <translation>要求其概率的统计量</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>X2</source>
        <translation>卡方检验</translation>
    </message>
    <message>
        <source>Fisher</source>
        <translation>F 检验</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>t 检验</translation>
    </message>
    <message>
        <source>Unforeseen error</source>
        <translation>意外错误</translation>
    </message>
    <message>
        <source>The function is %1 criterion</source>
        <extracomment>The first line of the result; %1 is the test&apos;s name, as &quot;Student&quot;.</extracomment>
        <translation>函数：%1</translation>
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
        <translation>精确临界值 = %1</translation>
    </message>
    <message>
        <source>The criterion value = %1</source>
        <translation>临界值 = %1</translation>
    </message>
    <message>
        <source>two-sided</source>
        <translation>双侧</translation>
    </message>
    <message>
        <source>lower tail</source>
        <translation>左侧</translation>
    </message>
    <message>
        <source>upper tail</source>
        <translation>右侧</translation>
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
        <translation>z 检验</translation>
    </message>
    <message>
        <source>p = %1, %2</source>
        <extracomment>A statistic&apos;s p-value; %1 is the p-value, %2 the tail (&quot;two-sided&quot;, &quot;upper tail&quot;).</extracomment>
        <translation>p = %1，%2</translation>
    </message>
    <message>
        <source>R: %1; Python: %2</source>
        <extracomment>How others write the answer: R&apos;s and Python&apos;s code, kept as it is.</extracomment>
        <translation>R：%1；Python：%2</translation>
    </message>
    <message>
        <source>R: %1; spreadsheet: %2; Python: %3</source>
        <extracomment>How others write the answer: R&apos;s, a spreadsheet&apos;s and Python&apos;s code, kept as it is.</extracomment>
        <translation>R：%1；电子表格：%2；Python：%3</translation>
    </message>
    <message>
        <source>P = %1 between %2 and %3 (two-sided α = %4)</source>
        <extracomment>What a two-sided critical value means: %1 is P, %2 and %3 the values, %4 alpha.</extracomment>
        <translation>P = %1，介于 %2 与 %3 之间（双侧，α = %4）</translation>
    </message>
    <message>
        <source>P = %1 below %2 (upper-tail α = %3)</source>
        <extracomment>P below the value %2; %3 is alpha, the area above it.</extracomment>
        <translation>P = %1，低于 %2（右侧，α = %3）</translation>
    </message>
    <message>
        <source>P = %1 below %2 (lower-tail α = %3)</source>
        <extracomment>P below the value %2, itself the level %3 of a lower-tail test.</extracomment>
        <translation>P = %1，低于 %2（左侧，α = %3）</translation>
    </message>
    <message>
        <source>P = %1 above %2 (upper-tail α = %3)</source>
        <extracomment>P above the value %2, itself the level %3 of an upper-tail test.</extracomment>
        <translation>P = %1，高于 %2（右侧，α = %3）</translation>
    </message>
    <message>
        <source>P = %1 above %2 (lower-tail α = %3)</source>
        <extracomment>P above the value %2; %3 is alpha, the area below it.</extracomment>
        <translation>P = %1，高于 %2（左侧，α = %3）</translation>
    </message>
    <message>
        <source>P = %1 between %2 and %3; %4</source>
        <extracomment>The P of a statistic between -x and x (%2 and %3), then its p-value (%4).</extracomment>
        <translation>P = %1，介于 %2 与 %3 之间；%4</translation>
    </message>
    <message>
        <source>P = %1 below %2; %3</source>
        <extracomment>The P of a statistic below x (%2), then its p-value (%3).</extracomment>
        <translation>P = %1，低于 %2；%3</translation>
    </message>
    <message>
        <source>P = %1 above %2; %3</source>
        <extracomment>The P of a statistic above x (%2), then its p-value (%3).</extracomment>
        <translation>P = %1，高于 %2；%3</translation>
    </message>
    <message>
        <source>For a test at level %1, type P = %2 or use α</source>
        <extracomment>Under a value whose P looks like a level typed as P: %1 is that level, %2 the P of the same test (1 - %1).</extracomment>
        <translation>对于显著性水平为 %1 的检验，请输入 P = %2 或选择 α</translation>
    </message>
</context>
<context>
    <name>TableGenerator</name>
    <message>
        <source>The table is too large: %1 cells, at most %2 can be computed. Please shorten the lists.</source>
        <translation>表格太大：%1 个单元格，最多只能计算 %2 个。请缩短列表。</translation>
    </message>
    <message>
        <source>There is not enough memory for a table of this size. Please shorten the lists.</source>
        <translation>内存不足以生成这么大的表格。请缩短列表。</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>标准输出</translation>
    </message>
    <message>
        <source>Can&apos;t write the table to %1: %2</source>
        <extracomment>%1 is the file&apos;s name in quotes, %2 what the system said.</extracomment>
        <translation>无法将表格写入 %1：%2</translation>
    </message>
    <message>
        <source>Parameter is empty</source>
        <translation>参数为空</translation>
    </message>
    <message>
        <source>Can&apos;t start the table computation: %1</source>
        <extracomment>%1 is what the system said.</extracomment>
        <translation>无法开始计算表格：%1</translation>
    </message>
    <message>
        <source>HTML Files</source>
        <translation>HTML 文件</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Table generator</source>
        <translation>表格生成器</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>HTML5 Pages, printable</source>
        <translation>HTML5 页面（可打印）</translation>
    </message>
    <message>
        <source>LaTeX Documents</source>
        <translation>LaTeX 文档</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>CSV 文件</translation>
    </message>
    <message>
        <source>Markdown Files</source>
        <translation>Markdown 文件</translation>
    </message>
    <message>
        <source>Classic page</source>
        <translation>经典页面</translation>
    </message>
    <message>
        <source>Textbook (published lists, exact values)</source>
        <translation>教科书（常用列表，精确值）</translation>
    </message>
    <message>
        <source>The table is written to
%1
but no program could be started to show it.</source>
        <extracomment>%1 is the page&apos;s full path, on a line of its own.</extracomment>
        <translation>表格已写入
%1
但无法启动任何程序来显示它。</translation>
    </message>
    <message>
        <source>the item is empty</source>
        <translation>该项为空</translation>
    </message>
    <message>
        <source>%1 is not allowed in this table</source>
        <extracomment>%1 is the item as typed (&quot;inf&quot;).</extracomment>
        <translation>此表中不允许 %1</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <extracomment>%1 is the item as typed.</extracomment>
        <translation>%1 不是数字</translation>
    </message>
    <message>
        <source>%1 is not between %2 and %3</source>
        <extracomment>%1 is the item as typed, %2 and %3 the ends of the range.</extracomment>
        <translation>%1 不在 %2 与 %3 之间</translation>
    </message>
    <message>
        <source>&amp;Degrees of freedom (splited by semicolons)</source>
        <translation>自由度（以分号分隔）(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Output file</source>
        <translation>输出文件(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>版式(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Numerator degrees of freedom (textbook Fisher)</source>
        <translation>分子自由度（教科书 F 表）(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Probabilities P (splited by semicolons)</source>
        <translation>概率 P（以分号分隔）(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Upper-tail areas (splited by semicolons)</source>
        <translation>右侧面积 α（以分号分隔）(&amp;P)</translation>
    </message>
    <message>
        <source>Φ(z), the area below z</source>
        <translation>Φ(z)，z 左侧的面积</translation>
    </message>
    <message>
        <source>critical values for upper-tail areas</source>
        <translation>右侧面积 α 的临界值</translation>
    </message>
    <message>
        <source>critical values, P between −x and x</source>
        <translation>临界值，P 在 −x 与 x 之间（双侧）</translation>
    </message>
    <message>
        <source>critical values, P below x (lower tail)</source>
        <translation>临界值，P 在 x 左侧（左侧）</translation>
    </message>
    <message>
        <source>critical values, P above x (upper tail)</source>
        <translation>临界值，P 在 x 右侧（右侧）</translation>
    </message>
    <message>
        <source>Table of %1:
%2</source>
        <extracomment>What OK writes: %1 is the test as the main window&apos;s list names it, %2 the values and the area they are for, on a line of its own.</extracomment>
        <translation>表：%1
%2</translation>
    </message>
    <message>
        <source>Error in %1 value: %2, %3</source>
        <extracomment>%1 is the position of the first wrong item in the list, counted from 1, %2 the list&apos;s name (areas, probabilities...), %3 what is wrong with the item.</extracomment>
        <translation>第 %1 个值有误：%2，%3</translation>
    </message>
    <message>
        <source>degrees of freedom</source>
        <translation>自由度</translation>
    </message>
    <message>
        <source>areas</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>probabilities</source>
        <translation>概率</translation>
    </message>
    <message>
        <source>numerator degrees of freedom</source>
        <translation>分子自由度</translation>
    </message>
</context>
</TS>
