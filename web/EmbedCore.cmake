# core.js: the module's script as a string the page keeps, then run once in the page.
file(READ ${IN} module)
file(READ ${WORKER} worker)
# A JavaScript template literal holds the text as it is once these three are escaped.
foreach(text module worker)
    string(REPLACE "\\" "\\\\" ${text} "${${text}}")
    string(REPLACE "`" "\\`" ${text} "${${text}}")
    string(REPLACE "\${" "\\\${" ${text} "${${text}}")
endforeach()
file(WRITE ${OUT} "self.ZAVRILON_CORE_TEXT = `${module}`;\nself.ZAVRILON_WORKER_TEXT = `${worker}`;\n")
